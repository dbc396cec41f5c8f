// What the printer printed, as a plain text file any device opens: the lines as they came out
// on paper, in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace twl {

// The printer's bytes (machine code page, lines ended by CR LF) as UTF-8 text with "\n" line
// ends: a carriage return alone ends a line too, a form feed starts a new line, and other
// control bytes, which paper does not show, are left out (tabs are kept).
std::string PrintedText(std::string_view printer_bytes);

}  // namespace twl
