// The machine's text is code page 437; the host's names and text files are UTF-8. These convert
// between the two, so that a name typed on the machine is the name a file manager shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace twl {

// Appends Unicode code point `code` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// The character of the well-formed UTF-8 sequence that `text` starts with, and its length in
// bytes; nothing when it is not one (a stray or missing continuation byte, an overlong form, a
// surrogate, a code past U+10FFFF) or `text` is empty.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

// Code page text as UTF-8: ASCII as it is, every code from 128 up as the character it shows.
std::string CodePageToUtf8(std::string_view machine_text);

// UTF-8 text as code page text: ASCII as it is, every other character as its code from 128 up.
// Nothing when the text is not well-formed UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCodePage(std::string_view host_text);

// Code page text in upper case: the ASCII letters, and the code page's small letters that have a
// capital in it (ç ü é ä å æ ö ñ); letters without one (à â ê ...) stay as they are.
std::string CodePageUpper(std::string_view machine_text);

}  // namespace twl
