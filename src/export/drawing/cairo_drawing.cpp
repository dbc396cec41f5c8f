// The vector drawing's calls as cairo's.
#include "export/drawing/cairo_drawing.h"

namespace twl::exporter {

// Passes the drawing calls on to one cairo context, which holds all the state between them:
// colour, line style, path, clip, transform and font. Path calls build up an outline that Stroke,
// Fill or Clip then uses up. Text is the exception to plain forwarding, as it sets its size and
// position with each call.
void CairoDrawing::SetColor(double red, double green, double blue) {
  cairo_set_source_rgb(cr_, red, green, blue);
}

void CairoDrawing::SetLineWidth(double width) {
  cairo_set_line_width(cr_, width);
}

void CairoDrawing::SetLineCap(LineCap cap) {
  cairo_set_line_cap(cr_, cap == LineCap::kRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void CairoDrawing::SetDash(std::span<const double> dashes) {
  // An empty span gives a count of 0, which turns dashing off.
  cairo_set_dash(cr_, dashes.empty() ? nullptr : dashes.data(), static_cast<int>(dashes.size()), 0);
}

void CairoDrawing::SetFillRule(FillRule rule) {
  cairo_set_fill_rule(
      cr_, rule == FillRule::kEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void CairoDrawing::MoveTo(double x, double y) {
  cairo_move_to(cr_, x, y);
}

void CairoDrawing::LineTo(double x, double y) {
  cairo_line_to(cr_, x, y);
}

void CairoDrawing::Arc(double cx, double cy, double radius, double from, double to) {
  // The arc runs towards increasing angles, and a line joins it to the current point if there is
  // one; NewSubPath beforehand avoids that line.
  cairo_arc(cr_, cx, cy, radius, from, to);
}

void CairoDrawing::Rectangle(double x, double y, double width, double height) {
  cairo_rectangle(cr_, x, y, width, height);
}

void CairoDrawing::NewSubPath() {
  cairo_new_sub_path(cr_);
}

void CairoDrawing::ClosePath() {
  cairo_close_path(cr_);
}

void CairoDrawing::Stroke() {
  cairo_stroke(cr_);
}

void CairoDrawing::Fill() {
  cairo_fill(cr_);
}

void CairoDrawing::Clip() {
  // Clipping only narrows the region, so widening it again takes a Save before and a Restore
  // after.
  cairo_clip(cr_);
}

void CairoDrawing::Paint() {
  cairo_paint(cr_);
}

void CairoDrawing::Save() {
  cairo_save(cr_);
}

void CairoDrawing::Restore() {
  cairo_restore(cr_);
}

void CairoDrawing::Translate(double dx, double dy) {
  cairo_translate(cr_, dx, dy);
}

void CairoDrawing::Rotate(double angle) {
  cairo_rotate(cr_, angle);
}

void CairoDrawing::Scale(double sx, double sy) {
  cairo_scale(cr_, sx, sy);
}

void CairoDrawing::SetBold(bool bold) {
  cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

TextExtents CairoDrawing::MeasureText(const std::string& text, double size) {
  // The size is set here as well as in ShowText, so measured and drawn text agree only when both
  // get the same size and boldness.
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  return {extents.x_bearing, extents.y_bearing, extents.width, extents.height, extents.x_advance};
}

void CairoDrawing::ShowText(const std::string& text, double x, double y, double size) {
  cairo_set_font_size(cr_, size);
  cairo_move_to(cr_, x, y);
  cairo_show_text(cr_, text.c_str());
  // Showing text leaves the current point at its end; clearing the path keeps a later LineTo or
  // Arc from joining on to it.
  cairo_new_path(cr_);
}

void CairoDrawing::NewPage() {
  cairo_show_page(cr_);
}

}  // namespace twl::exporter
