// Cutting the pin template into pages: the fewest printed pages, with the cuts clear of pin 1
// and of the notes at the centre, and the pages without pins left out (but never the centre's).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "export/design/pin_spacing.h"
#include "export/template/pin_template.h"

namespace twl::exporter {

namespace {

constexpr double kPageMarginMm = 14;  // room for the page's marks, clear of a printer's edge
constexpr double kClearMm = 0.5;      // how far a cut stays from what it must not pass through
constexpr double kCentreRoomMm = 20;  // and from the centre's cross and notes, for a trammel
// A template of one sheet of its own size: the margin added round the layout's sheet, so that
// the numbers stand more than the 6 mm a printer may lose inside its edge.
constexpr double kOwnSheetMarginMm = 2;

// A stretch along one side of the template, [from, to], that no cut may pass through.
struct Uncut {
  double from = 0;
  double to = 0;
};

// The offset (0..slack) of the template on a grid of `cells` cells of `cell` nearest `wanted`
// at which no cut (at k * cell - offset, k = 1..cells-1, in template coordinates) passes through
// any of `uncut`; nothing when there is none.
std::optional<double> ClearOffset(double slack, double cell, int cells, double wanted,
                                  const std::vector<Uncut>& uncut) {
  const auto clear = [&](double offset) {
    for (int k = 1; k < cells; ++k) {
      const double cut = k * cell - offset;
      for (const Uncut& u : uncut) {
        if (cut > u.from - kClearMm && cut < u.to + kClearMm) return false;
      }
    }
    return offset >= 0 && offset <= slack;
  };
  std::vector<double> candidates = {wanted};
  for (int k = 1; k < cells; ++k) {
    for (const Uncut& u : uncut) {
      candidates.push_back(k * cell - u.from + kClearMm + 0.01);
      candidates.push_back(k * cell - u.to - kClearMm - 0.01);
    }
  }
  std::optional<double> best;
  for (const double offset : candidates) {
    if (clear(offset) && (!best || std::abs(offset - wanted) < std::abs(*best - wanted))) {
      best = offset;
    }
  }
  return best;
}

// Cells along one side and the template's offset in them, with `uncut` clear of the cuts (each
// stretch narrower than a cell).
void FitSide(double size, double cell, const std::vector<Uncut>& uncut, int& cells,
             double& offset) {
  cells = std::max(1, static_cast<int>(std::ceil(size / cell - 1e-9)));
  for (;; ++cells) {
    const double slack = cells * cell - size;
    const std::optional<double> clear = ClearOffset(slack, cell, cells, slack / 2, uncut);
    if (clear) {
      offset = *clear;
      return;
    }
  }
}

// The centre's stretch along one side: the notes round it, [centre - before, centre + after],
// and its cross of arms `arm` with kCentreRoomMm either side, as much of that room as a cell
// holds.
Uncut CentreStretch(double centre, double before, double after, double arm, double cell) {
  const double room = std::clamp((cell - 2 * arm) / 2 - 2 * kClearMm - 0.1, 0.0, kCentreRoomMm);
  return {centre - std::max(before, arm + room), centre + std::max(after, arm + room)};
}

// The position along one side of a note block [centre - before, centre + after] nearest
// `centre` that lies inside one cell (between two cuts), when the block fits a cell at all.
double NotesAlong(double centre, double before, double after, double cell, double offset) {
  if (before + after + 2 * kClearMm > cell) return centre;
  const double start = std::floor((centre + offset) / cell) * cell - offset;  // the cell's edge
  return std::clamp(centre, start + before + kClearMm, start + cell - after - kClearMm);
}

}  // namespace

int TemplatePages::printed_count() const {
  return static_cast<int>(std::count(printed.begin(), printed.end(), true));
}

int TemplatePages::PageAt(const Point& p) const {
  const int column = std::clamp(static_cast<int>(std::floor((p.x + offset_x_mm) / cell_width_mm())),
                                0, columns - 1);
  const int row =
      std::clamp(static_cast<int>(std::floor((p.y + offset_y_mm) / cell_height_mm())), 0, rows - 1);
  return row * columns + column;
}

TemplatePages PaginateTemplate(const TemplateLayout& layout, const TemplateOptions& options) {
  TemplatePages best;
  best.notes_centre = layout.centre;
  if (!options.paper) {
    best.page_width_mm = best.page_height_mm = layout.size_mm + 2 * kOwnSheetMarginMm;
    best.margin_mm = kOwnSheetMarginMm;
    best.printed = {true};
    best.numbers = {1};
    return best;
  }
  const double size = layout.size_mm;
  const Box& notes = layout.notes_box;
  bool best_whole = false;
  for (const bool landscape : {false, true}) {
    TemplatePages pages;
    pages.page_width_mm = landscape ? options.paper->height_mm : options.paper->width_mm;
    pages.page_height_mm = landscape ? options.paper->width_mm : options.paper->height_mm;
    pages.margin_mm = kPageMarginMm;
    pages.overlap_mm = std::clamp(options.overlap_mm, 0.0, kMaxOverlapMm);
    const double w = pages.cell_width_mm();
    const double h = pages.cell_height_mm();
    // The cuts clear of pin 1 and of the centre: its cross, the title and the scale bar stand
    // whole on one sheet, well inside its cut lines.
    const Point c = layout.centre;
    const double arm = 2 * layout.note_height_mm;  // the cross's
    const Uncut across = CentreStretch(c.x, 0, 0, arm, w);
    const Uncut down = CentreStretch(c.y, c.y - notes.top, notes.bottom - c.y, arm, h);
    std::vector<Uncut> columns_uncut = {{layout.pin1_box.left, layout.pin1_box.right}};
    std::vector<Uncut> rows_uncut = {{layout.pin1_box.top, layout.pin1_box.bottom}};
    // A stretch wider than a cell cannot be kept whole; the notes then move (below).
    if (across.to - across.from + 2 * kClearMm < w) columns_uncut.push_back(across);
    if (down.to - down.from + 2 * kClearMm < h) rows_uncut.push_back(down);
    FitSide(size, w, columns_uncut, pages.columns, pages.offset_x_mm);
    FitSide(size, h, rows_uncut, pages.rows, pages.offset_y_mm);
    pages.notes_centre = {NotesAlong(layout.centre.x, layout.centre.x - notes.left,
                                     notes.right - layout.centre.x, w, pages.offset_x_mm),
                          NotesAlong(layout.centre.y, layout.centre.y - notes.top,
                                     notes.bottom - layout.centre.y, h, pages.offset_y_mm)};
    // A page is printed when a pin or a pin's number stands on it, or the centre's mark or the
    // notes (or every page is asked for).
    pages.printed.assign(static_cast<std::size_t>(pages.count()), options.all_pages);
    const auto mark_page = [&](const Point& p) {
      pages.printed[static_cast<std::size_t>(pages.PageAt(p))] = true;
    };
    for (const PinMark& mark : layout.pins) {
      mark_page(mark.at);
      if (!mark.label.empty()) mark_page(mark.label_centre);
    }
    mark_page(layout.centre);
    mark_page(pages.notes_centre);
    // The orientation that keeps the centre whole, then the fewer printed pages, then the
    // smaller grid.
    const bool whole = columns_uncut.size() == 2 && rows_uncut.size() == 2 &&
                       notes.right - notes.left + 2 * kClearMm <= w;
    if (!landscape || (whole && !best_whole) ||
        (whole == best_whole &&
         (pages.printed_count() < best.printed_count() ||
          (pages.printed_count() == best.printed_count() && pages.count() < best.count())))) {
      best = std::move(pages);
      best_whole = whole;
    }
  }
  best.numbers.resize(best.printed.size());
  int number = 0;
  for (std::size_t page = 0; page < best.printed.size(); ++page) {
    best.numbers[page] = best.printed[page] ? ++number : 0;
  }
  return best;
}

std::string SpacingWarning(const TemplateOptions& options) {
  const int gap = ClosestGap(options.used_pins);
  const double spacing = GapSpacing(options.diameter.mm, gap);
  if (spacing >= options.min_spacing_mm) return "";
  const LengthUnit unit = options.diameter.unit;
  const double rounded = RoundedUp(DiameterForGap(options.min_spacing_mm, gap), unit);
  return std::string(options.used_pins.empty() ? "pins" : "the pins used") + " stand " +
         FormatLength(spacing, LengthUnit::kMillimetre) + " apart on a circle of " +
         FormatLength(options.diameter.mm, unit) + ", less than the " +
         FormatLength(options.min_spacing_mm, LengthUnit::kMillimetre) +
         " a nail and thread need; the smallest diameter that gives it is " +
         FormatLength(rounded, unit);
}

}  // namespace twl::exporter
