// The name an uploaded design file is kept under: the name G lists, or none at all.
#include "platform/web/uploaded_name.h"

#include <gtest/gtest.h>

#include "platform/machine/code_page.h"

namespace twl {
namespace {

TEST(UploadedNameTest, TheNameIsTheOneGListsOrNone) {
  const struct {
    std::string uploaded;
    std::optional<std::string> stored;
  } cases[] = {
      {"rope.T^W", "ROPE.T^W"},
      {"ROPE.t^w", "ROPE.T^W"},
      {"rope", "ROPE.T^W"},
      // The copy number a browser gives a second download of the same name.
      {"rope (1).T^W", "ROPE.T^W"},
      {"rope(12).T^W", "ROPE.T^W"},
      {"rope.twl (2).txt", "ROPE.T^W"},
      {"downloads/rope (1).T^W", "ROPE.T^W"},
      {"C:\\designs\\rope.T^W", "ROPE.T^W"},
      // A name in brackets is a name, not a copy number.
      {"(1).T^W", "(1).T^W"},
      {"a(b).T^W", "A(B).T^W"},
      {"rope.twl.txt", "ROPE.T^W"},
      {"12345678.T^W", "12345678.T^W"},
      // The code page's own capitals; a letter without one stays.
      {"caf\xC3\xA9.T^W", "CAF\xC3\x89.T^W"},
      {"\xC3\xBC\xC3\xB1\xC3\xA0.T^W", "\xC3\x9C\xC3\x91\xC3\xA0.T^W"},  // üñà
      // Names G could not list.
      {"\xE6\x97\xA5\xE6\x9C\xAC.T^W", std::nullopt},  // 日本
      {"far too long a name.T^W", std::nullopt},
      {"123456789.T^W", std::nullopt},
      {"a b.T^W", std::nullopt},
      {"a+b.T^W", std::nullopt},
      {".T^W", std::nullopt},
      {" (1).T^W", std::nullopt},
      {"", std::nullopt},
      {"\xC3", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UploadedDesignName(c.uploaded), c.stored) << c.uploaded;
  }
}

TEST(UploadedNameTest, TheCodePagesCapitalsAreItsOwn) {
  // Every small letter with a capital in code page 437, and the ASCII letters.
  EXPECT_EQ(CodePageUpper("az\x87\x81\x82\x84\x86\x91\x94\xA4"),
            "AZ\x80\x9A\x90\x8E\x8F\x92\x99\xA5");
  // Capitals, digits, signs and letters without a capital stay as they are.
  EXPECT_EQ(CodePageUpper("AZ09^_\x80\x85\x83\xE1"), "AZ09^_\x80\x85\x83\xE1");
}

}  // namespace
}  // namespace twl
