// A vector drawing with the operations the physical picture and the pin template use, in the
// terms of a cairo context: a current path built by moves, lines, arcs and rectangles, then
// stroked, filled or made the clip; a state of colour, line width, cap, dash, fill rule, font
// weight and transformation kept and given back by Save and Restore. One back end forwards each
// call to cairo (twl-export's SVG and PDF files); another writes SVG text itself (the web page,
// which has no cairo).
#pragma once

#include <span>
#include <string>

namespace twl::exporter {

enum class LineCap { kButt, kRound };
enum class FillRule { kWinding, kEvenOdd };

// A text's ink as cairo's text extents give it, in user units from the point the text starts
// at on its baseline (y downwards), and how far the text advances.
struct TextExtents {
  double x_bearing = 0;
  double y_bearing = 0;
  double width = 0;
  double height = 0;
  double x_advance = 0;
};

class VectorDrawing {
 public:
  virtual ~VectorDrawing() = default;

  // The colour of what is stroked, filled, painted or written next; each part from 0 to 1.
  virtual void SetColor(double red, double green, double blue) = 0;
  virtual void SetLineWidth(double width) = 0;
  virtual void SetLineCap(LineCap cap) = 0;
  // Dashes and gaps in turn from the start of each line; none: solid.
  virtual void SetDash(std::span<const double> dashes) = 0;
  virtual void SetFillRule(FillRule rule) = 0;

  virtual void MoveTo(double x, double y) = 0;
  virtual void LineTo(double x, double y) = 0;
  // The arc round (cx, cy) from angle `from` to angle `to` (radians from the x axis towards y,
  // increasing), joined by a line to the current point when there is one.
  virtual void Arc(double cx, double cy, double radius, double from, double to) = 0;
  virtual void Rectangle(double x, double y, double width, double height) = 0;
  // Leaves the current point, so that the next arc starts a sub-path of its own.
  virtual void NewSubPath() = 0;
  virtual void ClosePath() = 0;

  // Each of these uses up the current path.
  virtual void Stroke() = 0;
  virtual void Fill() = 0;
  virtual void Clip() = 0;   // what is drawn next stays inside the path, until Restore
  virtual void Paint() = 0;  // the colour everywhere inside the clip; the path stays

  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(double dx, double dy) = 0;
  virtual void Rotate(double angle) = 0;
  virtual void Scale(double sx, double sy) = 0;

  // Text in the sans-serif font: upright, bold or not, `size` user units to the em.
  virtual void SetBold(bool bold) = 0;
  virtual TextExtents MeasureText(const std::string& text, double size) = 0;
  // `text` from (x, y) on its baseline; the path is empty after it.
  virtual void ShowText(const std::string& text, double x, double y, double size) = 0;

  // Ends the page; what is drawn next is on a new one, which starts from a fresh state.
  virtual void NewPage() = 0;
};

}  // namespace twl::exporter
