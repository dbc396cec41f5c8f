// Words measured without a font: the glyph metrics of the sans-serif font twl-export sets its
// words in, as cairo measures them (a table written by tools/sans_widths.cpp), so that the SVG
// writer gives a text the room and the place cairo gives it. A character the table does not hold
// is measured as the table's average glyph.
#pragma once

#include <array>
#include <string>

#include "export/drawing/vector_drawing.h"

namespace twl::exporter {

// One glyph in ems: how far it advances, and its ink's box from the pen (y downwards). A glyph
// without ink (the space) has a box of nothing.
struct GlyphMetrics {
  double advance;
  double left;
  double right;
  double top;
  double bottom;
};

// The table holds printable ASCII, ' ' to '~'.
constexpr char kFirstMeasured = ' ';
constexpr std::size_t kMeasuredGlyphs = 95;
extern const std::array<GlyphMetrics, kMeasuredGlyphs> kSansUpright;
extern const std::array<GlyphMetrics, kMeasuredGlyphs> kSansBold;

// The glyph a character is measured as: its own, or the average of the table's.
GlyphMetrics SansGlyph(char32_t character, bool bold);

// The extents of `text` (UTF-8; a byte that is no character of it counts as one) at `size`
// units to the em, as cairo's text extents give them.
TextExtents MeasureSansText(const std::string& text, double size, bool bold);

}  // namespace twl::exporter
