// Glyph rows made on first use in the colours of the text being printed.
#include "platform/machine/glyph_pixels.h"

namespace twl {

const GlyphPixels::Rows& GlyphPixels::Get(unsigned char code, std::uint8_t ink,
                                          std::uint8_t paper) {
  if (ink != ink_ || paper != paper_) {
    made_.fill(false);
    ink_ = ink;
    paper_ = paper;
  }
  Rows& rows = rows_[code];
  if (!made_[code]) {
    const Glyph& glyph = FontGlyph(code);
    for (int y = 0; y < kGlyphHeight; ++y) {
      const std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
      for (int x = 0; x < kGlyphWidth; ++x) {
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
            (bits & (0x80 >> x)) ? ink : paper;
      }
    }
    made_[code] = true;
  }
  return rows;
}

}  // namespace twl
