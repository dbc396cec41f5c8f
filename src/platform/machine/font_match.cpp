// Recognising a text cell from its pixels: the glyph that matches it exactly.
#include <algorithm>

#include "platform/machine/font.h"

namespace twl {

unsigned char MatchGlyph(const Glyph& cell) {
  // Blank and printable ASCII first, so that look-alike glyphs read as the common character.
  for (int code = 32; code < 127; ++code) {
    if (FontGlyph(static_cast<unsigned char>(code)) == cell)
      return static_cast<unsigned char>(code);
  }
  for (int code = 0; code < 256; ++code) {
    if (code >= 32 && code < 127) continue;
    if (FontGlyph(static_cast<unsigned char>(code)) == cell)
      return static_cast<unsigned char>(code);
  }
  return 0;
}

}  // namespace twl
