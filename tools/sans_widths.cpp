// Writes src/export/drawing/sans_widths_table.cpp: the sans-serif font's glyph metrics as cairo
// measures them for twl-export's vector files (the font fontconfig gives for "sans-serif": DejaVu
// Sans on Debian), so that the SVG writer, which has no font of its own, sets words as wide as
// twl-export does. Printable ASCII, upright and bold, in ems (y downwards).
//   cmake --build build --target twl_sans_widths
//   build/twl_sans_widths > src/export/drawing/sans_widths_table.cpp
// The test SansWidths.TableIsWhatCairoMeasures says when the table no longer holds.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr double kSize = 1000;  // large, so that the ems keep every digit cairo has

cairo_status_t Discard(void*, const unsigned char*, unsigned int) {
  return CAIRO_STATUS_SUCCESS;
}

void Table(cairo_t* cr, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kSize);
  std::printf("const std::array<GlyphMetrics, kMeasuredGlyphs> k%s = {{\n",
              bold ? "SansBold" : "SansUpright");
  // Each glyph's numbers, then its character as a comment, the comments in one column.
  std::string rows[95];
  std::size_t widest = 0;
  for (char c = ' '; c <= '~'; ++c) {
    const char text[2] = {c, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    char row[160];
    std::snprintf(row, sizeof row, "    {%.6f, %.6f, %.6f, %.6f, %.6f},", e.x_advance / kSize,
                  e.x_bearing / kSize, (e.x_bearing + e.width) / kSize, e.y_bearing / kSize,
                  (e.y_bearing + e.height) / kSize);
    rows[c - ' '] = row;
    widest = std::max(widest, rows[c - ' '].size());
  }
  for (char c = ' '; c <= '~'; ++c) {
    const std::string& row = rows[c - ' '];
    std::printf("%s%*s  // '%c'\n", row.c_str(), static_cast<int>(widest - row.size()), "", c);
  }
  std::printf("}};\n");
}

}  // namespace

int main() {
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Discard, nullptr, 100, 100);
  cairo_t* cr = cairo_create(surface);
  std::printf(
      "// The sans-serif font's glyph metrics as cairo measures them for twl-export's vector "
      "files,\n// written by tools/sans_widths.cpp: do not edit. Each glyph of printable ASCII "
      "from ' ': its\n// advance, its ink's left and right, top and bottom, in ems (y "
      "downwards).\n#include \"export/sans_widths.h\"\n\nnamespace twl::exporter {\n\n");
  Table(cr, false);
  std::printf("\n");
  Table(cr, true);
  std::printf("\n}  // namespace twl::exporter\n");
  const bool measured = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return measured ? 0 : 1;
}
