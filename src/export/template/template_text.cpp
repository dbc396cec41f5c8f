// Setting words on the template.
#include "export/template/template_text.h"

#include <algorithm>

namespace twl::exporter {

namespace {

// Sizes words by the height of their digits and centres them by their measured box. Both functions
// turn a digit height into a font size with the same ratio.
constexpr double kDigitHeightPerEm = 0.73;  // the height of a digit in the sans-serif font

}  // namespace

double TextWidth(VectorDrawing& drawing, const std::string& text, double digit_height_mm) {
  return drawing.MeasureText(text, digit_height_mm / kDigitHeightPerEm).width;
}

void CentredText(VectorDrawing& drawing, const std::string& text, double cx, double cy,
                 double digit_height_mm, double max_width_mm) {
  double height = digit_height_mm;
  if (max_width_mm > 0) {
    const double width = TextWidth(drawing, text, height);
    // Width is taken to grow in step with height, so one scaling is enough: 50 mm of text in 40 mm
    // of room gets 0.8 of its height.
    if (width > max_width_mm) height *= max_width_mm / width;
  }
  const double size = height / kDigitHeightPerEm;
  const TextExtents extents = drawing.MeasureText(text, size);
  drawing.ShowText(text, cx - (extents.x_bearing + extents.width / 2),
                   cy - (extents.y_bearing + extents.height / 2), size);
}

}  // namespace twl::exporter
