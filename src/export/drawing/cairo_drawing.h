// The vector drawing on a cairo context: each call forwarded as it is, so that twl-export's SVG
// and PDF files are cairo's own.
#pragma once

#include <cairo.h>

#include "export/drawing/vector_drawing.h"

namespace twl::exporter {

class CairoDrawing final : public VectorDrawing {
 public:
  // Draws on `cr`, which stays the caller's.
  explicit CairoDrawing(cairo_t* cr) : cr_(cr) {}

  void SetColor(double red, double green, double blue) override;
  void SetLineWidth(double width) override;
  void SetLineCap(LineCap cap) override;
  void SetDash(std::span<const double> dashes) override;
  void SetFillRule(FillRule rule) override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void Arc(double cx, double cy, double radius, double from, double to) override;
  void Rectangle(double x, double y, double width, double height) override;
  void NewSubPath() override;
  void ClosePath() override;
  void Stroke() override;
  void Fill() override;
  void Clip() override;
  void Paint() override;
  void Save() override;
  void Restore() override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;
  void SetBold(bool bold) override;
  TextExtents MeasureText(const std::string& text, double size) override;
  void ShowText(const std::string& text, double x, double y, double size) override;
  void NewPage() override;

 private:
  cairo_t* cr_;
};

}  // namespace twl::exporter
