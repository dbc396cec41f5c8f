// Text from outside the program (a variable's value, a file name, bytes of a file) as a
// one-line message shows it on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace twl {

// `text` with every printable UTF-8 character as it is and `\` doubled; every other byte (a
// control character, a line end, DEL, a C1 control, an invisible mark that turns or breaks
// the line, a byte of no well-formed UTF-8 character) as `\xNN`, so that what is shown cannot
// move the cursor or garble the terminal, and tells the bytes apart.
std::string PrintableText(std::string_view text);

}  // namespace twl
