// Drawing the pages' marks and the map of the sheets.
#include "export/template/template_page_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/template/template_text.h"

namespace twl::exporter {

namespace {

constexpr double kThinLineMm = 0.15;
constexpr double kMarkTextMm = 2;
constexpr double kSmallestCellMm = 2;  // a map draws its cells one by one when they are as large
constexpr double kNumberedCellMm = 3;  // and numbers them when they are this tall

// Where the marks stand, from the sheet's edge (the band between the edge's 6 mm and the cut
// line at the margin's 14 mm): each line of words by its centre, which its letters' ink
// stays within 1.5 mm of.
constexpr double kMapTopMm = 7;  // the small map of the sheets, 6 mm tall
constexpr double kMapHeightMm = 6;
constexpr double kBarWordsMm = 7.6;  // what the scale bar is for, above it
constexpr double kBarMm = 11.2;      // the scale bar's line; its ticks 1 mm either side
constexpr double kNeighbourMm = 10;  // "above: page 3", and the sides' words
constexpr double kTitleMm = 11;      // from the bottom: the page's title and "below: ..."
constexpr double kWarningMm = 7.6;   // from the bottom: the spacing warning

std::string Fixed0(double value) {
  return std::to_string(static_cast<long long>(value + 0.5));
}

void Grey(VectorDrawing& d, double level) {
  d.SetColor(level, level, level);
}

// The grid of sheets inside (x, y, width, height) at the largest scale that fits, the circle
// and pin 1 on it, page `current` (or none: -1) filled; `numbering`, when given, writes each
// sheet's number. Cells too small to see are not drawn one by one: a grid of thousands of
// pages is drawn in the time of a small one, apart from the map's printed pages.
void DrawGrid(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages, double x,
              double y, double width, double height, int current, const SheetNumbering* numbering) {
  const double w = pages.cell_width_mm();
  const double h = pages.cell_height_mm();
  const double scale = std::min(width / (pages.columns * w), height / (pages.rows * h));
  const double cw = w * scale;
  const double ch = h * scale;
  const double left = x + (width - pages.columns * cw) / 2;
  const double top = y + (height - pages.rows * ch) / 2;
  const double grid_w = pages.columns * cw;
  const double grid_h = pages.rows * ch;
  const auto cell = [&](int page, double least) {
    const double cx = left + (page % pages.columns) * cw + cw / 2;
    const double cy = top + (page / pages.columns) * ch + ch / 2;
    d.Rectangle(cx - std::max(cw, least) / 2, cy - std::max(ch, least) / 2, std::max(cw, least),
                std::max(ch, least));
  };
  d.Save();
  d.SetLineWidth(std::min(kThinLineMm, std::max(cw, ch) / 20));
  d.Rectangle(left, top, grid_w, grid_h);
  Grey(d, 1);
  d.Fill();
  const bool cells_drawn = cw >= kSmallestCellMm && ch >= kSmallestCellMm;
  if (cells_drawn) {
    // The pages left out greyed, then the lines between the cells.
    for (int page = 0; page < pages.count(); ++page) {
      if (!pages.printed[static_cast<std::size_t>(page)]) cell(page, 0);
    }
    Grey(d, 0.85);
    d.Fill();
    for (int column = 1; column < pages.columns; ++column) {
      d.MoveTo(left + column * cw, top);
      d.LineTo(left + column * cw, top + grid_h);
    }
    for (int row = 1; row < pages.rows; ++row) {
      d.MoveTo(left, top + row * ch);
      d.LineTo(left + grid_w, top + row * ch);
    }
  } else if (numbering) {
    // Too fine to draw cell by cell: the printed pages as dots.
    for (int page = 0; page < pages.count(); ++page) {
      if (pages.printed[static_cast<std::size_t>(page)]) cell(page, 0.3);
    }
    Grey(d, 0.4);
    d.Fill();
  }
  d.Rectangle(left, top, grid_w, grid_h);
  Grey(d, 0);
  d.Stroke();
  if (current >= 0) {
    cell(current, 0.8);
    Grey(d, 0.25);
    d.Fill();
  }
  if (numbering && cells_drawn && ch >= kNumberedCellMm) {
    for (int page = 0; page < pages.count(); ++page) {
      const int number = numbering->Of(pages, page);
      Grey(d, number > 0 ? 0.0 : 0.45);
      CentredText(d, number > 0 ? std::to_string(number) : "empty",
                  left + (page % pages.columns) * cw + cw / 2,
                  top + (page / pages.columns) * ch + ch / 2, std::min(4.0, ch / 3), cw * 0.8);
    }
  }
  // The circle and pin 1 where they stand on the grid.
  const double ccx = left + (pages.offset_x_mm + layout.centre.x) * scale;
  const double ccy = top + (pages.offset_y_mm + layout.centre.y) * scale;
  const double r = layout.radius_mm * scale;
  d.SetColor(0.6, 0.1, 0.1);
  d.SetLineWidth(std::min(kThinLineMm, std::max(r / 20, 0.05)));
  d.NewSubPath();
  d.Arc(ccx, ccy, r, 0, 2 * std::numbers::pi);
  d.Stroke();
  d.Arc(ccx, ccy - r, std::clamp(r / 30, 0.3, 1.5), 0, 2 * std::numbers::pi);
  d.Fill();
  d.Restore();
}

// A bar of `bar_mm` from (right - bar_mm, y) to (right, y) with a tick every 10 mm, and what
// it is for above it at `words_y`, ending where the bar ends and at most `words_room` wide.
void ScaleBar(VectorDrawing& d, double right, double y, double words_y, double bar_mm,
              double words_room) {
  d.SetLineWidth(0.3);
  d.MoveTo(right - bar_mm, y);
  d.LineTo(right, y);
  for (double at = 0; at <= bar_mm + 1e-9; at += 10) {
    d.MoveTo(right - bar_mm + at, y - 1);
    d.LineTo(right - bar_mm + at, y + (at == 0 || at + 1e-9 >= bar_mm ? 1 : 0));
  }
  d.Stroke();
  const std::string words = ActualSizeWords(bar_mm);
  constexpr double kWordsMm = 1.6;
  const double width = std::min(TextWidth(d, words, kWordsMm), words_room);
  CentredText(d, words, right - std::max(width, bar_mm) / 2, words_y, kWordsMm, words_room);
}

// "1 page", "12 pages".
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Title(const TemplateOptions& options) {
  return "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit);
}

}  // namespace

double SheetBarMm(const TemplatePages& pages) {
  return pages.page_width_mm - 2 * pages.margin_mm >= 120 ? 50 : 20;
}

std::string ActualSizeWords(double bar_mm) {
  return "Print at 100 % (actual size): the bar below must measure " + Fixed0(bar_mm) + " mm";
}

void DrawPageMarks(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages,
                   const PageView& view, int row, int column, const TemplateOptions& options,
                   const SheetNumbering& numbering, const std::string& warning) {
  const double m = pages.margin_mm;
  const double w = view.cell.right - view.cell.left;
  const double h = view.cell.bottom - view.cell.top;
  const Box shown = view.Shown();
  const double shown_w = shown.right - shown.left;
  const double shown_h = shown.bottom - shown.top;
  const double page_w = pages.page_width_mm;
  const double page_h = pages.page_height_mm;
  const int page = row * pages.columns + column;
  d.SetColor(0, 0, 0);
  d.SetBold(false);
  const std::string where =
      pages.count() > 1 ? ", page " + std::to_string(numbering.Of(pages, page)) + " of " +
                              std::to_string(numbering.total) + " (row " + std::to_string(row + 1) +
                              ", column " + std::to_string(column + 1) + ")"
                        : "";
  // The title on the left two thirds of the bottom margin, "below: ..." on the rest.
  const double printed_w = page_w - 2 * m;
  CentredText(d, Title(options) + where, pages.count() > 1 ? m + printed_w * 0.34 : page_w / 2,
              page_h - kTitleMm, 2.2, printed_w * 0.66);
  // A scale bar on every page, top right, clear of the registration mark, its words clear of
  // the small map of the sheets at the top left.
  const double map_right = pages.count() > 1 ? m + 6 + std::min(40.0, printed_w / 4) + 3 : m;
  ScaleBar(d, m + w - 3, kBarMm, kBarWordsMm, SheetBarMm(pages), m + w - 3 - map_right);
  if (!warning.empty() && pages.count() > 1) {
    d.SetBold(true);
    CentredText(d, "Warning: " + warning, page_w / 2, page_h - kWarningMm, 1.8, printed_w);
    d.SetBold(false);
  }
  if (pages.count() == 1) return;

  // Where the page lies among the sheets, top left, clear of the registration mark.
  DrawGrid(d, layout, pages, m + 6, kMapTopMm, std::min(40.0, printed_w / 4), kMapHeightMm, page,
           nullptr);
  d.SetColor(0, 0, 0);

  // Cut along the dashed line round the page's part and its glue strips. A neighbour's edge
  // goes along the dotted line at the inner edge of a strip, so that the registration marks
  // at the corners meet.
  const double dash[] = {2, 1.5};
  d.SetLineWidth(kThinLineMm);
  d.SetDash(dash);
  d.Rectangle(m, m, shown_w, shown_h);
  d.Stroke();
  const double dots[] = {0.4, 1.2};
  d.SetDash(dots);
  if (view.right_strip) {
    d.MoveTo(m + w, m);
    d.LineTo(m + w, m + shown_h);
  }
  if (view.bottom_strip) {
    d.MoveTo(m, m + h);
    d.LineTo(m + shown_w, m + h);
  }
  d.Stroke();
  d.SetDash({});
  const Point corners[] = {{m, m}, {m + w, m}, {m, m + h}, {m + w, m + h}};
  for (const Point& c : corners) {
    d.NewSubPath();
    d.Arc(c.x, c.y, 2.5, 0, 2 * std::numbers::pi);
    d.MoveTo(c.x - 4, c.y);
    d.LineTo(c.x + 4, c.y);
    d.MoveTo(c.x, c.y - 4);
    d.LineTo(c.x, c.y + 4);
  }
  d.Stroke();
  const auto neighbour = [&](int r, int c) {
    const int number = numbering.Of(pages, r * pages.columns + c);
    return number > 0 ? "page " + std::to_string(number) : std::string("none (left out, empty)");
  };
  const std::string glued = ", laid over the grey glue strip";
  if (row > 0) {
    CentredText(d, "above: " + neighbour(row - 1, column), m + w / 2, kNeighbourMm, kMarkTextMm);
  }
  if (row + 1 < pages.rows) {
    CentredText(d, "below: " + neighbour(row + 1, column) + (view.bottom_strip ? glued : ""),
                m + printed_w * 0.84, page_h - kTitleMm, kMarkTextMm, printed_w * 0.3);
  }
  const auto side_text = [&](const std::string& text, double x, double angle) {
    d.Save();
    d.Translate(x, m + h / 2);
    d.Rotate(angle);
    CentredText(d, text, 0, 0, kMarkTextMm, h * 0.9);
    d.Restore();
  };
  if (column > 0) {
    side_text("left: " + neighbour(row, column - 1), kNeighbourMm, -std::numbers::pi / 2);
  }
  if (column + 1 < pages.columns) {
    side_text("right: " + neighbour(row, column + 1) + (view.right_strip ? glued : ""),
              page_w - kNeighbourMm, std::numbers::pi / 2);
  }
}

void DrawSheetMap(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages,
                  const TemplateOptions& options, const SheetNumbering& numbering,
                  const std::string& warning) {
  d.SetColor(1, 1, 1);
  d.Paint();
  d.SetColor(0, 0, 0);
  const double m = pages.margin_mm;
  const double width = pages.page_width_mm - 2 * m;
  const double centre = pages.page_width_mm / 2;
  d.SetBold(true);
  CentredText(d, Title(options) + ": map of the sheets", centre, m + 3, 4, width);
  d.SetBold(false);
  const int left_out = pages.count() - pages.printed_count();
  std::string count = Counted(numbering.total, "page", "pages") + " of a grid of " +
                      Counted(pages.rows, "row", "rows") + " and " +
                      Counted(pages.columns, "column", "columns");
  if (numbering.total > 1) count += ", numbered 1 to " + std::to_string(numbering.total);
  if (left_out == 1) {
    count += "; the one page without pins is left out (--all-pages prints it)";
  } else if (left_out > 1) {
    count += "; the " + std::to_string(left_out) +
             " pages without pins are left out (--all-pages prints them)";
  }
  CentredText(d, count, centre, m + 10, 2.4, width);
  CentredText(d,
              pages.overlap_mm > 0
                  ? "Cut each page along its dashed line and lay it over the grey glue strips of "
                    "the pages to its left and above, so that the registration marks meet; pin 1 "
                    "is at the top."
                  : "Cut each page along its dashed line and lay the pages edge to edge by their "
                    "numbers, so that the registration marks meet; pin 1 is at the top.",
              centre, m + 15, 2.2, width);
  if (!warning.empty()) {
    d.SetBold(true);
    CentredText(d, "Warning: " + warning, centre, m + 20, 2.2, width);
    d.SetBold(false);
  }
  const double top = m + 26;
  DrawGrid(d, layout, pages, m, top, width, pages.page_height_mm - top - m - 12, -1, &numbering);
  d.SetColor(0, 0, 0);
  ScaleBar(d, m + width, pages.page_height_mm - m - 4.5, pages.page_height_mm - m - 8,
           SheetBarMm(pages), width);
}

}  // namespace twl::exporter
