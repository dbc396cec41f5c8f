// The physical picture drawn on a vector drawing, in millimetres: its sheet with the pins, and
// the threads as strokes. The same drawing makes twl-export's SVG and PDF (on cairo) and the web
// page's SVG.
#pragma once

#include <vector>

#include "export/design/walked_chords.h"
#include "export/drawing/vector_drawing.h"
#include "export/picture/picture_layout.h"

namespace twl::exporter {

// The sheet's colour over everything, and the pins as grey discs when they are shown.
void DrawPictureSheet(VectorDrawing& d, const PictureOptions& options, const PictureLayout& layout);

// The threads as strokes: chords that follow one another in one colour go into one stroke, a
// new colour is a new stroke on top, so the layering is the winding order.
void StrokeThreads(VectorDrawing& d, const std::vector<WalkedChord>& chords,
                   const PictureOptions& options, const PictureLayout& layout);

}  // namespace twl::exporter
