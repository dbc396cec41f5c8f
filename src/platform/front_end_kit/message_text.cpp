// Outside text made safe to show in a message.
#include "platform/front_end_kit/message_text.h"

#include <optional>

#include "platform/machine/code_page.h"

namespace twl {

namespace {

// A character that shows nothing of its own but acts on the terminal or on the text around it:
// the C0 and C1 controls and DEL, and the marks that turn, join or break lines invisibly.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace

std::string PrintableText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> character = DecodeUtf8(text.substr(i));
    if (character && !IsControl(character->code)) {
      if (character->code == '\\') shown += '\\';
      shown.append(text.substr(i, character->length));
      i += character->length;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    shown += "\\x";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0xF];
    ++i;
  }
  return shown;
}

}  // namespace twl
