// The font's glyphs as rows of pixels in one ink and paper, made once per glyph and colour pair
// and then copied a row at a time: the screen's text costs a copy of 14 rows of 8 pixels a
// character, not a test of every pixel.
#pragma once

#include <array>
#include <cstdint>

#include "platform/machine/font.h"

namespace twl {

class GlyphPixels {
 public:
  using Row = std::array<std::uint8_t, kGlyphWidth>;
  using Rows = std::array<Row, kGlyphHeight>;

  // The rows of glyph `code`, its ink pixels in `ink` and the rest in `paper` (attributes).
  const Rows& Get(unsigned char code, std::uint8_t ink, std::uint8_t paper);

 private:
  std::array<Rows, 256> rows_{};
  std::array<bool, 256> made_{};
  std::uint8_t ink_ = 0;
  std::uint8_t paper_ = 0;
};

}  // namespace twl
