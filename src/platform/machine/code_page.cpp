// Code page 437 and UTF-8, both ways.
#include "platform/machine/code_page.h"

#include "platform/machine/font.h"

namespace twl {

// Converts text one character at a time, with Unicode code points as the middle step between the
// code page and UTF-8. The encoder serves the way out and also checks the decoder, which
// re-encodes what it read. A character that cannot be converted fails the whole text on the way
// in, so no partial result is returned.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string CodePageToUtf8(std::string_view machine_text) {
  std::string text;
  for (char c : machine_text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      text += c;
    } else {
      AppendUtf8(text, Cp437ToUnicode(code));
    }
  }
  return text;
}

std::optional<Utf8Character> DecodeUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  // A continuation byte (0x80 to 0xBF) cannot lead and gets length 0. The size test on the next
  // line keeps the loop below inside `text`.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || length > text.size()) return std::nullopt;
  // The mask drops the length marker: for 0xC3 0xA9 it is 0x1F, leaving 3, and the loop makes that
  // (3 << 6) | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  // An overlong form spells a character in more bytes than it takes.
  std::string again;
  AppendUtf8(again, code);
  // 0xC0 0x80 decodes to 0, which takes one byte rather than two, so it is refused here.
  if (again.size() != length) return std::nullopt;
  return Utf8Character{code, length};
}

std::optional<std::string> Utf8ToCodePage(std::string_view host_text) {
  std::string text;
  for (std::size_t i = 0; i < host_text.size();) {
    const std::optional<Utf8Character> character = DecodeUtf8(host_text.substr(i));
    if (!character) return std::nullopt;
    i += character->length;
    if (character->code < 0x80) {
      text += static_cast<char>(character->code);
      continue;
    }
    // Only the characters the code page shows from 128 up.
    const unsigned char code = UnicodeToCp437(character->code);
    // ASCII has already been handled above, so a result below 0x80 is no match for this character.
    if (code < 0x80) return std::nullopt;
    text += static_cast<char>(code);
  }
  return text;
}

std::string CodePageUpper(std::string_view machine_text) {
  // Small letter and capital, as code page 437 holds them.
  constexpr unsigned char kPairs[][2] = {{0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
                                         {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};
  std::string upper(machine_text);
  for (char& c : upper) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 'a' && code <= 'z') c = static_cast<char>(code - 'a' + 'A');
    // Compares the original `code`, not the changed `c`, so a letter is converted at most once.
    for (const auto& pair : kPairs) {
      if (code == pair[0]) c = static_cast<char>(pair[1]);
    }
  }
  return upper;
}

}  // namespace twl
