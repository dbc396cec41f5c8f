// Reading the screen's rows back as text.
#include "platform/screen_rows.h"

#include "platform/font.h"

namespace twl {

namespace {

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

}  // namespace

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const unsigned char code = screen.ReadChar(row, column);
      // Control codes read back as their code page 437 pictures; 0 (no glyph matched) as "?".
      AppendUtf8(text, code == 0 ? U'?' : code == 32 ? U' ' : Cp437ToUnicode(code));
    }
    text += '\n';
  }
  return text;
}

}  // namespace twl
