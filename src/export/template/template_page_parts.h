// What of the pin template stands on one page: the page's part of the template, the pins whose
// marks reach into it and the arcs of the pin circle that cross it. A page draws only these, so
// each page takes the same time however many pages the template has.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "export/template/pin_template.h"

namespace twl::exporter {

// The part of the template page (row, column) shows, in millimetres on the template: its cell,
// and the glue strips beyond it on the right and at the bottom, each `overlap` wide.
struct PageView {
  Box cell;
  double overlap = 0;
  bool right_strip = false;
  bool bottom_strip = false;
  Box Shown() const;  // the cell with its strips
};

// The view of page (row, column): its strips where a printed neighbour is glued over them.
PageView ViewOfPage(const TemplatePages& pages, int row, int column);

// Whether the two boxes share any point.
bool Overlaps(const Box& a, const Box& b);

// The pins' marks sorted by the pages they reach into (their cell or a glue strip), made once.
class PinsByPage {
 public:
  PinsByPage(const TemplateLayout& layout, const TemplatePages& pages);
  // The indices into `layout.pins` of the marks that reach into page `page`, in pin order.
  std::span<const int> On(int page) const;

 private:
  std::vector<std::pair<int, int>> entries_;  // (page, pin index), sorted
  std::vector<int> pins_;                     // the pin indices in the same order
};

// The box a pin's ring, cross, tick and number take.
Box PinInkBox(const TemplateLayout& layout, const PinMark& mark);

// The arcs of the circle round `centre` of `radius` that pass through `box`, as cairo's angles
// (radians from the x axis towards y) from the first to the second, increasing.
std::vector<std::pair<double, double>> CircleArcsInBox(Point centre, double radius, const Box& box);

}  // namespace twl::exporter
