// Reading the screen's rows back as text.
#include "platform/front_end_kit/screen_rows.h"

#include "platform/machine/code_page.h"
#include "platform/machine/font.h"

namespace twl {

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
