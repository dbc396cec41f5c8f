// The text font: 256 glyphs of 8 x 14 pixels in code page 437 order. The glyph table is
// converted from Terminus 8x14 bold (SIL Open Font Licence 1.1, see third_party/font).
#pragma once

#include <array>
#include <cstdint>

namespace twl {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 14;

// One glyph: a byte per pixel row, the leftmost pixel in the high bit.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph of code page 437 character `code`.
const Glyph& FontGlyph(unsigned char code);

// The character whose glyph is exactly `cell`; printable ASCII wins over look-alikes and a blank
// cell is 32. Returns 0 when no glyph matches.
unsigned char MatchGlyph(const Glyph& cell);

// The Unicode code point that code page 437 character `code` shows.
char32_t Cp437ToUnicode(unsigned char code);

// The code page 437 character that shows Unicode code point `point` (printable ASCII as
// itself), or 0 when the code page lacks it.
unsigned char UnicodeToCp437(char32_t point);

}  // namespace twl
