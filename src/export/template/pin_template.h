// The pin template: the 628 pins of a circle at 1:1, to lay on a board and nail through. Every
// pin is marked, every fifth has a short tick and every tenth a long one with its number; pin 1
// has its own mark and an arrow shows the clockwise direction of the numbering. A template
// larger than one sheet is tiled across pages with cut lines, registration marks, page numbers,
// a scale bar and the page's place on a small map of the sheets, every mark at least 6 mm inside
// the sheet's edge; the cuts never pass through pin 1's mark and number, stay 20 mm from the
// centre's cross across and down, and leave the title and scale bar at the centre whole. Pages
// without pins are left out unless asked for (the centre's page never is), a page of its own
// maps the sheets, and glue strips can repeat the neighbours' edges. A template too close for a
// nail and thread is warned about on every page. Each page draws only what stands on it, so a
// template of thousands of pages takes time and memory in proportion to its pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/design/true_circle.h"

namespace twl::exporter {

enum class TemplateFormat { kSvg, kPdf };

struct TemplateOptions {
  Length diameter;
  std::optional<PaperSize> paper;  // none: one sheet the size of the template
  double min_spacing_mm = 5;       // what a nail and a thread need between pins
  std::optional<double> nail_mm;   // the nails' diameter, when the maker gave it
  bool all_pages = false;          // print the pages without pins too
  // The pins whose nails are marked, pin p at [p - 1]; empty: every pin. The ticks and numbers
  // stay for every pin, to count along.
  std::vector<bool> used_pins;
  double overlap_mm = 0;  // a glue strip along the right and bottom edges repeating the neighbour's
};

// The largest circle a template is made for.
constexpr double kMaxTemplateDiameterMm = 100000;

// The glue strip's longest length: the rest of a sheet stays most of it.
constexpr double kMaxOverlapMm = 50;

// A rectangle on the template, in millimetres.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// One pin's marks, in millimetres on the template (its top left corner at 0, 0).
struct PinMark {
  int pin = 1;
  Point at;            // where the nail goes
  Point tick_end;      // the tick runs outwards from the pin's ring to here (none: at == tick_end)
  std::string label;   // "1", "10", "20", ... or ""
  Point label_centre;  // where the label's centre stands
};

// The template's drawing, apart from the pages it is printed on.
struct TemplateLayout {
  double size_mm = 0;  // a square sheet
  Point centre;
  double radius_mm = 0;
  double ring_radius_mm = 0;  // the small ring round each pin
  double label_height_mm = 0;
  double note_height_mm = 0;  // the digit height of the title at the centre
  std::vector<PinMark> pins;  // pins 1..628 in order
  Box pin1_box;               // pin 1's mark, tick, number and wedge: never cut
  Box notes_box;  // the title, the size line and the scale bar round `centre`: never cut
};

TemplateLayout LayOutTemplate(double diameter_mm);

// How the template is cut into pages. Each page holds one cell of a grid laid over the template
// and, with an overlap, a glue strip beyond the cell's right and bottom edges that repeats the
// neighbour's edge.
struct TemplatePages {
  double page_width_mm = 0;  // the sheet, as it is printed (portrait or landscape)
  double page_height_mm = 0;
  double margin_mm = 0;   // the printer's margin round the printed part
  double overlap_mm = 0;  // the glue strips' width
  int columns = 1;
  int rows = 1;
  // Where the template's top left corner stands on the grid of printed parts.
  double offset_x_mm = 0;
  double offset_y_mm = 0;
  // Where the notes (title, size, scale bar) are centred: the circle's centre, or as near it as
  // lets them stand whole on one page.
  Point notes_centre;
  std::vector<bool> printed;  // page by page, row after row: whether it is printed
  int count() const { return columns * rows; }
  int printed_count() const;
  // The cell's size: the sheet less its margins and the glue strip.
  double cell_width_mm() const { return page_width_mm - 2 * margin_mm - overlap_mm; }
  double cell_height_mm() const { return page_height_mm - 2 * margin_mm - overlap_mm; }
  // The page of the grid on which the point of the template stands.
  int PageAt(const Point& p) const;
  // Page `page`'s place among the printed pages, from 1; 0 for a page left out.
  int Number(int page) const { return numbers[static_cast<std::size_t>(page)]; }
  std::vector<int> numbers;  // filled by PaginateTemplate from `printed`
};

// How the sheets are called, alike in the PDF and the SVG files: "page k of N" among the printed
// sheets, the map of the sheets standing before them unnumbered (the PDF's first page, the SVG's
// NAME-map.svg), so that a sheet's number is its file's.
struct SheetNumbering {
  int total = 1;  // the printed sheets
  int Of(const TemplatePages& pages, int page) const { return pages.Number(page); }
};

TemplatePages PaginateTemplate(const TemplateLayout& layout, const TemplateOptions& options);

// The warning for pins closer than `options.min_spacing_mm` (among the pins used, when only
// those are marked), or "" when they are far enough.
std::string SpacingWarning(const TemplateOptions& options);

}  // namespace twl::exporter
