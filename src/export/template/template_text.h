// Words on the pin template and its pages: set by the height of their digits, centred on a
// point, and made smaller where they would be wider than the room they have.
#pragma once

#include <string>

#include "export/drawing/vector_drawing.h"

namespace twl::exporter {

// The width of `text` with digits `digit_height_mm` tall, in the font weight set on `drawing`.
double TextWidth(VectorDrawing& drawing, const std::string& text, double digit_height_mm);

// `text` centred on (cx, cy), its digits `digit_height_mm` tall, or smaller so that it is at
// most `max_width_mm` wide when that is given (> 0).
void CentredText(VectorDrawing& drawing, const std::string& text, double cx, double cy,
                 double digit_height_mm, double max_width_mm = 0);

}  // namespace twl::exporter
