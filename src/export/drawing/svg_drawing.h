// The vector drawing written as SVG text, without cairo (the web page's pictures and print
// document): each page an <svg> element in millimetres, its user unit 1 mm as in twl-export's
// own SVG files. The path is SVG path data (arcs as path arcs); a stroke or fill is a <path>; a
// transformation or a clip opens a group that the matching Restore closes; a clip is a
// <clipPath>; words are <text> in the sans-serif font, measured by the font's table and held to
// that width with textLength, so that they take the room cairo gives them in any browser's font.
#pragma once

#include <string>
#include <vector>

#include "export/drawing/vector_drawing.h"

namespace twl::exporter {

class SvgDrawing final : public VectorDrawing {
 public:
  // Pages of `width_mm` by `height_mm`.
  SvgDrawing(double width_mm, double height_mm);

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

  // The pages ended by NewPage, each one <svg> element (no XML declaration: a file adds it).
  const std::vector<std::string>& Pages() const { return pages_; }

 private:
  // The user space in page millimetres: x' = a x + c y + e, y' = b x + d y + f.
  struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  };
  struct State {
    std::string color = "#000000";
    double line_width = 2;
    LineCap cap = LineCap::kButt;
    std::vector<double> dashes;
    FillRule rule = FillRule::kWinding;
    bool bold = false;
    Matrix matrix;
    int groups = 0;  // the groups opened since the Save that began this state
  };

  void Begin();  // a page's opening and a fresh state
  void Transform(const Matrix& by, const std::string& attribute);
  void Point(char command, double x, double y);
  void EndPath();

  double width_mm_;
  double height_mm_;
  std::string page_;
  std::vector<std::string> pages_;
  std::vector<State> states_;  // the current state last
  std::string path_;
  bool has_point_ = false;
  double x_ = 0, y_ = 0;              // the current point
  double start_x_ = 0, start_y_ = 0;  // where the sub-path began
  int clips_ = 0;                     // clip paths named so far, across the pages
};

// `page` (one of Pages()) as a file of its own.
std::string SvgFile(const std::string& page);

}  // namespace twl::exporter
