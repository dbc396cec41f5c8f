// Setting words on the template.
#include "export/template_text.h"

#include <algorithm>

namespace twl::exporter {

namespace {

// Measures and draws words by the height of their digits directly on a cairo context. Both
// functions change the context's font size and use the font face the caller has selected.
constexpr double kDigitHeightPerEm = 0.73;  // the height of a digit in the sans-serif font

}  // namespace

double TextWidth(cairo_t* cr, const std::string& text, double digit_height_mm) {
  cairo_set_font_size(cr, digit_height_mm / kDigitHeightPerEm);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.width;
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double digit_height_mm,
                 double max_width_mm) {
  double height = digit_height_mm;
  if (max_width_mm > 0) {
    const double width = TextWidth(cr, text, height);
    if (width > max_width_mm) height *= max_width_mm / width;
  }
  cairo_set_font_size(cr, height / kDigitHeightPerEm);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Cairo starts text at its origin on the baseline, so the bearings are taken off to bring the
  // middle of the inked box to the point.
  cairo_move_to(cr, cx - (extents.x_bearing + extents.width / 2),
                cy - (extents.y_bearing + extents.height / 2));
  cairo_show_text(cr, text.c_str());
  // Showing text leaves a current point at its end, from which a following arc would draw a line.
  cairo_new_path(cr);
}

}  // namespace twl::exporter
