// Drawing the pages' marks and the map of the sheets.
#include "export/template_page_marks.h"

#include <algorithm>
#include <numbers>

#include "export/template_text.h"

namespace twl::exporter {

namespace {

// Draws what surrounds the template on a printed page, and the page that maps the sheets, on one
// cairo context with lengths in page millimetres. Both entry points share the grid drawing, the
// scale bar and the centred text. The grid drawing restores the context when it is done, but the
// scale bar leaves its line width behind and takes colour and font face from its caller, so each
// entry point sets those first. Sheets are indexed row by row.
constexpr double kThinLineMm = 0.15;
constexpr double kMarkTextMm = 2;

// Adding a half before the cast, which cuts towards zero, rounds to the nearest whole number for
// values from zero up: 49.6 becomes 50.1, then "50".
std::string Fixed0(double value) {
  return std::to_string(static_cast<long long>(value + 0.5));
}

// Sheets are numbered from 1, left to right and then down, and those left out of the print keep
// their number: row 1, column 2 of a grid of 4 columns is page 7.
std::string PageName(const TemplatePages& pages, int row, int column) {
  return "page " + std::to_string(row * pages.columns + column + 1);
}

void Bold(cairo_t* cr, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// The grid of sheets inside (x, y, width, height) at the largest scale that fits, the circle
// and pin 1 on it, page `current` (or none: -1) filled; `numbers` writes each sheet's number.
void DrawGrid(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages, double x,
              double y, double width, double height, int current, bool numbers) {
  // A sheet counts here as what is left after cutting, without its margins, because the cut sheets
  // lie edge to edge.
  const double w = pages.page_width_mm - 2 * pages.margin_mm;
  const double h = pages.page_height_mm - 2 * pages.margin_mm;
  // The tighter direction sets the scale for both, so sheets keep their shape. Three columns of
  // 182 mm in 40 mm allow 0.073, two rows of 269 mm in 9.8 mm allow only 0.018, so 0.018 is used.
  const double scale = std::min(width / (pages.columns * w), height / (pages.rows * h));
  const double left = x + (width - pages.columns * w * scale) / 2;
  const double top = y + (height - pages.rows * h * scale) / 2;
  cairo_save(cr);
  // Sheets drawn less than 3 mm wide get thinner lines, so that the lines do not fill them.
  cairo_set_line_width(cr, std::min(kThinLineMm, w * scale / 20));
  for (int row = 0; row < pages.rows; ++row) {
    for (int column = 0; column < pages.columns; ++column) {
      const int page = row * pages.columns + column;
      const bool printed = pages.printed[static_cast<std::size_t>(page)];
      const double cx = left + column * w * scale;
      const double cy = top + row * h * scale;
      cairo_rectangle(cr, cx, cy, w * scale, h * scale);
      if (page == current) {
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
      } else {
        cairo_set_source_rgb(cr, printed ? 1.0 : 0.85, printed ? 1.0 : 0.85, printed ? 1.0 : 0.85);
      }
      // The path is kept after filling so that the stroke below can outline the same rectangle.
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
      if (numbers) {
        cairo_set_source_rgb(cr, printed ? 0.0 : 0.45, printed ? 0.0 : 0.45, printed ? 0.0 : 0.45);
        CentredText(cr, std::to_string(page + 1) + (printed ? "" : " (empty)"), cx + w * scale / 2,
                    cy + h * scale / 2, std::min(4.0, h * scale / 6), w * scale * 0.9);
      }
    }
  }
  // The circle and pin 1 where they stand on the grid.
  const double ccx = left + (pages.offset_x_mm + layout.centre.x) * scale;
  // The offset turns a template position into one on the grid, so the circle crosses the sheet
  // edges where the cuts really fall.
  const double ccy = top + (pages.offset_y_mm + layout.centre.y) * scale;
  const double r = layout.radius_mm * scale;
  cairo_set_source_rgb(cr, 0.6, 0.1, 0.1);
  // Without a new sub-path, the arc would be joined by a line to any current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, ccx, ccy, r, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  // Pin 1 is at the top, and y grows downwards, hence the minus. The dot is a thirtieth of the
  // radius within 0.3 to 1.5 mm: a radius of 30 gives 1, a radius of 100 gives 1.5.
  cairo_arc(cr, ccx, ccy - r, std::clamp(r / 30, 0.3, 1.5), 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A bar of `bar_mm` from (right - bar_mm, y) to (right, y) with a tick every 10 mm, and what
// it is for beneath it.
void ScaleBar(cairo_t* cr, double right, double y, double bar_mm) {
  cairo_set_line_width(cr, 0.3);
  cairo_move_to(cr, right - bar_mm, y);
  cairo_line_to(cr, right, y);
  // The small tolerance keeps rounding from dropping the last tick. The tick falls on the bar's
  // end only when the length is a multiple of 10, as the 20 and 50 passed here are.
  for (double at = 0; at <= bar_mm + 1e-9; at += 10) {
    cairo_move_to(cr, right - bar_mm + at, y - 1);
    // The two end ticks also reach below the bar, while those between stand only above it.
    cairo_line_to(cr, right - bar_mm + at, y + (at == 0 || at + 1e-9 >= bar_mm ? 1 : 0));
  }
  // The bar must be stroked before its words are set, because CentredText clears the current path.
  cairo_stroke(cr);
  CentredText(cr, Fixed0(bar_mm) + " mm: check the print's scale", right - bar_mm / 2, y + 3.5,
              1.6);
}

}  // namespace

// A grid of one sheet gets just the title line and the scale bar; the warning, the small map, the
// cut line and the neighbours' names need more than one sheet.
void DrawPageMarks(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages, int row,
                   int column, const TemplateOptions& options, const std::string& warning) {
  const double m = pages.margin_mm;
  const double w = pages.page_width_mm - 2 * m;
  const double h = pages.page_height_mm - 2 * m;
  const double page_h = pages.page_height_mm;
  cairo_set_source_rgb(cr, 0, 0, 0);
  Bold(cr, false);
  const std::string where =
      pages.count() > 1 ? ", page " + std::to_string(row * pages.columns + column + 1) + " of " +
                              std::to_string(pages.count()) + " (row " + std::to_string(row + 1) +
                              ", column " + std::to_string(column + 1) + ")"
                        : "";
  // Held to the middle 0.6 of the width, ending at 0.8 at the latest, since the name of the page
  // below is centred at 0.9 on the same height.
  CentredText(
      cr, "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit) + where,
      pages.page_width_mm / 2, page_h - m * 0.7, 2.2, w * 0.6);
  // A scale bar on every page, top right.
  ScaleBar(cr, m + w, m * 0.3, w >= 120 ? 50 : 20);
  if (!warning.empty() && pages.count() > 1) {
    Bold(cr, true);
    CentredText(cr, "Warning: " + warning, pages.page_width_mm / 2, page_h - m * 0.3, 1.8, w);
    Bold(cr, false);
  }
  if (pages.count() == 1) return;

  // Where the page lies among the sheets, top left.
  DrawGrid(cr, layout, pages, m, m * 0.15, std::min(40.0, w / 4), m * 0.7,
           row * pages.columns + column, false);
  cairo_set_source_rgb(cr, 0, 0, 0);

  // Cut along the dashed line and butt the pages edge to edge; the registration marks of
  // neighbouring pages then meet.
  const double dash[] = {2, 1.5};
  // The scale bar left a width of 0.3 behind, so the thin line has to be set again.
  cairo_set_line_width(cr, kThinLineMm);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_rectangle(cr, m, m, w, h);
  cairo_stroke(cr);
  // The dashes are switched off again so that the registration marks come out solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  const Point corners[] = {{m, m}, {m + w, m}, {m, m + h}, {m + w, m + h}};
  // Each mark is centred on a corner of the cut line, so cutting leaves a quarter of it on the
  // sheet, and four sheets that meet there complete the circle and cross.
  for (const Point& c : corners) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, 2.5, 0, 2 * std::numbers::pi);
    cairo_move_to(cr, c.x - 4, c.y);
    cairo_line_to(cr, c.x + 4, c.y);
    cairo_move_to(cr, c.x, c.y - 4);
    cairo_line_to(cr, c.x, c.y + 4);
  }
  cairo_stroke(cr);
  // The index is not checked here, so each call below first tests that the neighbour lies inside
  // the grid.
  const auto neighbour = [&](int r, int c) {
    const bool printed = pages.printed[static_cast<std::size_t>(r * pages.columns + c)];
    return PageName(pages, r, c) + (printed ? "" : " (empty)");
  };
  if (row > 0)
    CentredText(cr, "above: " + neighbour(row - 1, column), m + w / 2, m * 0.6, kMarkTextMm);
  if (row + 1 < pages.rows) {
    CentredText(cr, "below: " + neighbour(row + 1, column), m + w * 0.9, page_h - m * 0.7,
                kMarkTextMm);
  }
  // Moving the origin first and then turning lets the text be centred on (0, 0). A negative angle
  // makes it read upwards, at the left edge, and a positive one downwards, at the right. The
  // restore undoes both for the next text.
  const auto side_text = [&](const std::string& text, double x, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, m + h / 2);
    cairo_rotate(cr, angle);
    CentredText(cr, text, 0, 0, kMarkTextMm);
    cairo_restore(cr);
  };
  if (column > 0) side_text("left: " + neighbour(row, column - 1), m / 2, -std::numbers::pi / 2);
  if (column + 1 < pages.columns) {
    side_text("right: " + neighbour(row, column + 1), pages.page_width_mm - m / 2,
              std::numbers::pi / 2);
  }
}

void DrawSheetMap(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages,
                  const TemplateOptions& options, const std::string& warning) {
  // Painting white covers the whole page, so it has to come before everything else.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const double m = pages.margin_mm;
  const double width = pages.page_width_mm - 2 * m;
  const double centre = pages.page_width_mm / 2;
  Bold(cr, true);
  CentredText(cr,
              "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit) +
                  ": map of the sheets",
              centre, m + 3, 4, width);
  Bold(cr, false);
  const int left_out = pages.count() - pages.printed_count();
  std::string count = std::to_string(pages.printed_count()) + " pages of a grid of " +
                      std::to_string(pages.rows) + " rows and " + std::to_string(pages.columns) +
                      " columns";
  if (left_out > 0) {
    count += "; the " + std::to_string(left_out) +
             " without pins are left out (--all-pages prints " + (left_out == 1 ? "it" : "them") +
             ")";
  }
  CentredText(cr, count, centre, m + 10, 2.4, width);
  CentredText(cr,
              "Cut each page along its dashed line and lay the pages edge to edge by their "
              "numbers, so that the registration marks meet; pin 1 is at the top.",
              centre, m + 15, 2.2, width);
  if (!warning.empty()) {
    Bold(cr, true);
    CentredText(cr, "Warning: " + warning, centre, m + 20, 2.2, width);
    Bold(cr, false);
  }
  // The grid starts at the same height with or without a warning, whose line is centred 6 mm above
  // it.
  const double top = m + 26;
  // The 12 mm kept free beneath the grid hold the scale bar and its words. On a page 297 mm high
  // with 14 mm margins the grid gets 297 - 40 - 14 - 12 = 231 mm. The -1 matches no sheet, so none
  // is filled as current.
  DrawGrid(cr, layout, pages, m, top, width, pages.page_height_mm - top - m - 12, -1, true);
  cairo_set_source_rgb(cr, 0, 0, 0);
  ScaleBar(cr, m + width, pages.page_height_mm - m - 6, width >= 120 ? 50 : 20);
}

}  // namespace twl::exporter
