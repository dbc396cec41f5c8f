// The printer's output as a text file for the page, which offers it beside the printer's own
// bytes (a phone opens it where it cannot open LPT1.PRN).
#include <cstdint>
#include <string_view>

#include "page_string.h"
#include "platform/front_end_kit/printed_text.h"

extern "C" {

// The text of the `length` printed bytes at `bytes`, for the page to read and free.
char* twl_printed_text(const std::uint8_t* bytes, int length) {
  const std::string_view printed(reinterpret_cast<const char*>(bytes),
                                 length > 0 ? static_cast<std::size_t>(length) : 0);
  return PageString(twl::PrintedText(printed));
}
}
