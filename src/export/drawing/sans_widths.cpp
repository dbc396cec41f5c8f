// Measuring words by the sans-serif font's table.
#include "export/drawing/sans_widths.h"

#include <algorithm>
#include <limits>

namespace twl::exporter {

namespace {

// The table's average glyph: its advance and ink box over the glyphs that have ink.
GlyphMetrics AverageOf(const std::array<GlyphMetrics, kMeasuredGlyphs>& table) {
  GlyphMetrics sum{0, 0, 0, 0, 0};
  int inked = 0;
  for (const GlyphMetrics& glyph : table) {
    if (glyph.right <= glyph.left) continue;
    sum.advance += glyph.advance;
    sum.left += glyph.left;
    sum.right += glyph.right;
    sum.top += glyph.top;
    sum.bottom += glyph.bottom;
    ++inked;
  }
  return {sum.advance / inked, sum.left / inked, sum.right / inked, sum.top / inked,
          sum.bottom / inked};
}

// The characters of UTF-8 `text`, in order; a byte that starts none counts as one of its own.
template <typename Visit>
void ForEachCharacter(const std::string& text, Visit visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0xC0   ? 1  // ASCII, or a stray continuation byte
                               : byte < 0xE0 ? 2
                               : byte < 0xF0 ? 3
                               : byte < 0xF8 ? 4
                                             : 1;  // no lead byte of UTF-8
    char32_t character = length == 1 ? byte : byte & (0x7Fu >> length);
    std::size_t taken = 1;
    while (taken < length && i + taken < text.size() &&
           (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
      character = (character << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
      ++taken;
    }
    visit(taken == length ? character : char32_t{0xFFFD});
    i += taken;
  }
}

}  // namespace

GlyphMetrics SansGlyph(char32_t character, bool bold) {
  const auto& table = bold ? kSansBold : kSansUpright;
  const char32_t first = static_cast<char32_t>(kFirstMeasured);
  if (character >= first && character - first < kMeasuredGlyphs) return table[character - first];
  return AverageOf(table);
}

TextExtents MeasureSansText(const std::string& text, double size, bool bold) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  double pen = 0;
  double left = kNone;
  double right = -kNone;
  double top = kNone;
  double bottom = -kNone;
  ForEachCharacter(text, [&](char32_t character) {
    const GlyphMetrics glyph = SansGlyph(character, bold);
    if (glyph.right > glyph.left) {
      left = std::min(left, pen + glyph.left * size);
      right = std::max(right, pen + glyph.right * size);
      top = std::min(top, glyph.top * size);
      bottom = std::max(bottom, glyph.bottom * size);
    }
    pen += glyph.advance * size;
  });
  if (left == kNone) return {0, 0, 0, 0, pen};
  return {left, top, right - left, bottom - top, pen};
}

}  // namespace twl::exporter
