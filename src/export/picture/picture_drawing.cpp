// The picture's sheet and threads as vector strokes and fills.
#include "export/picture/picture_drawing.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "export/design/true_circle.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// Draws the picture in millimetres on whatever VectorDrawing it is given, so any scaling is the
// caller's business. The sheet has to be drawn before the threads, because its Paint covers
// everything beneath it. Both functions place pins with PinPoint from the same layout, which keeps
// thread ends on the pin centres.
void SetColor(VectorDrawing& d, std::uint32_t rgb) {
  d.SetColor(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

void DrawPictureSheet(VectorDrawing& d, const PictureOptions& options,
                      const PictureLayout& layout) {
  SetColor(d, options.white_background ? 0xFFFFFFu : 0x000000u);
  d.Paint();

  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  if (options.show_pins) {
    // A disc takes 0.3 of the pin spacing as radius, so neighbours stay apart: spacing 1 mm gives
    // 0.3 mm, and from about 1.67 mm the 0.5 mm cap holds.
    const double pin_radius = std::min(0.5, 0.3 * PinSpacing(2 * r));
    SetColor(d, 0x808080u);
    for (int pin = 1; pin <= kPins; ++pin) {
      const Point p = PinPoint(pin, cx, cy, r);
      d.NewSubPath();
      d.Arc(p.x, p.y, pin_radius, 0, 2 * std::numbers::pi);
    }
    d.Fill();
  }
}

void StrokeThreads(VectorDrawing& d, const std::vector<WalkedChord>& chords,
                   const PictureOptions& options, const PictureLayout& layout) {
  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  d.SetLineWidth(options.thread_width_mm);
  d.SetLineCap(LineCap::kRound);
  std::size_t i = 0;
  while (i < chords.size()) {
    const int attribute = chords[i].chord.attribute & 15;
    SetColor(d, EgaToRgb(options.colors[static_cast<std::size_t>(attribute)]));
    // Shares `i` with the outer loop, and its first pass always succeeds, so each stroke takes at
    // least one chord. Colours 1, 1, 2, 1 make three strokes.
    for (; i < chords.size() && (chords[i].chord.attribute & 15) == attribute; ++i) {
      const Point from = PinPoint(chords[i].chord.start_pin, cx, cy, r);
      const Point to = PinPoint(chords[i].chord.end_pin, cx, cy, r);
      d.MoveTo(from.x, from.y);
      d.LineTo(to.x, to.y);
    }
    d.Stroke();
  }
}

}  // namespace twl::exporter
