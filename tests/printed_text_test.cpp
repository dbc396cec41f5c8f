// The printer's output as the text file the page offers: lines as on paper, in UTF-8.
#include "platform/front_end_kit/printed_text.h"

#include <gtest/gtest.h>

namespace twl {
namespace {

TEST(PrintedTextTest, LinesComeOutAsOnPaper) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"ONE\r\nTWO\r\n", "ONE\nTWO\n"},
      {"CR\rALONE\n", "CR\nALONE\n"},
      {"PAGE\fNEXT", "PAGE\nNEXT"},
      // Control bytes paper does not show are left out; tabs stay.
      {std::string("A\x1b"
                   "B\x07\tC\x7f",
                   7),
       "AB\tC"},
      // Code page characters in UTF-8: a full block, an e acute.
      {"\xdb\x82", "\u2588\u00e9"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace twl
