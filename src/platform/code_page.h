// The machine's text is code page 437; the host's names and text files are UTF-8. These convert
// between the two, so that a name typed on the machine is the name a file manager shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twl {

// Appends Unicode code point `code` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// Code page text as UTF-8: ASCII as it is, every code from 128 up as the character it shows.
std::string CodePageToUtf8(std::string_view machine_text);

// UTF-8 text as code page text: ASCII as it is, every other character as its code from 128 up.
// Nothing when the text is not well-formed UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCodePage(std::string_view host_text);

}  // namespace twl
