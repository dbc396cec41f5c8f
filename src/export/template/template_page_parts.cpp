// Finding what stands on a page of the pin template.
#include "export/template/template_page_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twl::exporter {

namespace {

// Works out what each sheet shows: its rectangle of the template, the pin marks reaching it and
// the arcs of the circle crossing it. Boxes are in template millimetres, while the grid of sheets
// is shifted by the pages' offset, so ViewOfPage subtracts that offset and PinsByPage adds it
// back. A page's index is row * columns + column throughout. PinsByPage sorts its entries once on
// construction, and On then only searches them.
bool Inside(const Box& box, Point p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

}  // namespace

Box PageView::Shown() const {
  return {cell.left, cell.top, cell.right + (right_strip ? overlap : 0),
          cell.bottom + (bottom_strip ? overlap : 0)};
}

PageView ViewOfPage(const TemplatePages& pages, int row, int column) {
  const double w = pages.cell_width_mm();
  const double h = pages.cell_height_mm();
  PageView view;
  view.overlap = pages.overlap_mm;
  view.cell = {column * w - pages.offset_x_mm, row * h - pages.offset_y_mm,
               (column + 1) * w - pages.offset_x_mm, (row + 1) * h - pages.offset_y_mm};
  const auto printed = [&](int r, int c) {
    return pages.printed[static_cast<std::size_t>(r * pages.columns + c)];
  };
  // The bounds test must come before `printed`: in the last column, column + 1 would index the
  // first page of the next row, and below the last row it would run past the end.
  if (pages.overlap_mm > 0) {
    view.right_strip = column + 1 < pages.columns && printed(row, column + 1);
    view.bottom_strip = row + 1 < pages.rows && printed(row + 1, column);
  }
  return view;
}

bool Overlaps(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The box starts as a square round the pin and grows to take in the tick's end and the number.
// With a ring radius of 2 mm the square reaches 3.5 mm each way.
Box PinInkBox(const TemplateLayout& layout, const PinMark& mark) {
  const double arm = layout.ring_radius_mm * 1.5 + 0.5;
  Box box{mark.at.x - arm, mark.at.y - arm, mark.at.x + arm, mark.at.y + arm};
  const auto take = [&](Point p, double half) {
    box.left = std::min(box.left, p.x - half);
    box.top = std::min(box.top, p.y - half);
    box.right = std::max(box.right, p.x + half);
    box.bottom = std::max(box.bottom, p.y + half);
  };
  take(mark.tick_end, 0.5);
  // A number of three digits is about 1.8 digit heights wide; pin 1's is larger.
  if (!mark.label.empty()) take(mark.label_centre, layout.label_height_mm * 1.3 * 1.2);
  return box;
}

PinsByPage::PinsByPage(const TemplateLayout& layout, const TemplatePages& pages) {
  const double w = pages.cell_width_mm();
  const double h = pages.cell_height_mm();
  // A page shows its own cell and the first `overlap` of the cells to its right and below.
  const auto first = [](double from, double offset, double cell, double overlap, int cells) {
    // Taking off the overlap also gives a mark to the page before it when it starts in that page's
    // strip: with 100 mm cells and a 10 mm overlap, a mark from 205 gives floor(1.95) = 1, so
    // pages 1 and 2 both get it.
    return std::clamp(static_cast<int>(std::floor((from + offset - overlap) / cell)), 0, cells - 1);
  };
  const auto last = [](double to, double offset, double cell, int cells) {
    return std::clamp(static_cast<int>(std::floor((to + offset) / cell)), 0, cells - 1);
  };
  for (std::size_t i = 0; i < layout.pins.size(); ++i) {
    const Box box = PinInkBox(layout, layout.pins[i]);
    const int c0 = first(box.left, pages.offset_x_mm, w, pages.overlap_mm, pages.columns);
    const int c1 = last(box.right, pages.offset_x_mm, w, pages.columns);
    const int r0 = first(box.top, pages.offset_y_mm, h, pages.overlap_mm, pages.rows);
    const int r1 = last(box.bottom, pages.offset_y_mm, h, pages.rows);
    for (int row = r0; row <= r1; ++row) {
      for (int column = c0; column <= c1; ++column) {
        entries_.emplace_back(row * pages.columns + column, static_cast<int>(i));
      }
    }
  }
  // On's binary search needs this order, and `pins_` must keep it, since positions found in
  // `entries_` are used in `pins_`.
  std::sort(entries_.begin(), entries_.end());
  pins_.reserve(entries_.size());
  for (const auto& entry : entries_) pins_.push_back(entry.second);
}

std::span<const int> PinsByPage::On(int page) const {
  // No pin index is below 0, so -1 finds the page's first entry; a page without marks gives an
  // empty span. The span points into `pins_` and must not outlive this object.
  const auto from = std::lower_bound(entries_.begin(), entries_.end(), std::pair{page, -1});
  const auto to = std::lower_bound(from, entries_.end(), std::pair{page + 1, -1});
  const auto start = static_cast<std::size_t>(from - entries_.begin());
  return {pins_.data() + start, static_cast<std::size_t>(to - from)};
}

std::vector<std::pair<double, double>> CircleArcsInBox(Point centre, double radius,
                                                       const Box& box) {
  constexpr double kTurn = 2 * std::numbers::pi;
  // Where the circle crosses the box's edges.
  std::vector<double> angles;
  // Crosses the circle with the edge's whole line, so some angles lie outside the box; they only
  // split arcs, which are joined again below.
  const auto cross = [&](double along, bool vertical) {
    const double d = along - (vertical ? centre.x : centre.y);
    if (std::abs(d) > radius) return;
    const double half = std::sqrt(radius * radius - d * d);
    for (const double s : {-half, half}) {
      const double angle = vertical ? std::atan2(s, d) : std::atan2(d, s);
      angles.push_back(angle < 0 ? angle + kTurn : angle);
    }
  };
  cross(box.left, true);
  cross(box.right, true);
  cross(box.top, false);
  cross(box.bottom, false);
  const auto point = [&](double angle) {
    return Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  };
  std::vector<std::pair<double, double>> arcs;
  // With no crossings the circle is wholly inside or wholly outside, so one point decides.
  if (angles.empty()) {
    if (Inside(box, point(0))) arcs.emplace_back(0, kTurn);
    return arcs;
  }
  std::sort(angles.begin(), angles.end());
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const double from = angles[i];
    const double to = i + 1 < angles.size() ? angles[i + 1] : angles.front() + kTurn;
    // No crossing lies between neighbouring angles, so the midpoint speaks for the whole piece. A
    // tangent line gives the same angle twice, and that empty piece is skipped.
    if (to - from < 1e-12 || !Inside(box, point((from + to) / 2))) continue;
    // An arc that goes on where the last ended (the circle touched an edge there) is one.
    if (!arcs.empty() && from - arcs.back().second < 1e-12) {
      arcs.back().second = to;
    } else {
      arcs.emplace_back(from, to);
    }
  }
  // Joins pieces that meet at the first angle: 0 to π/2 and 3π/2 to 2π become 3π/2 to 5π/2, so an
  // end may exceed a full turn. A lone full circle must not be joined to itself.
  if (arcs.size() > 1 && arcs.back().second - (arcs.front().first + kTurn) > -1e-12) {
    arcs.back().second = arcs.front().second + kTurn;
    arcs.erase(arcs.begin());
  }
  return arcs;
}

}  // namespace twl::exporter
