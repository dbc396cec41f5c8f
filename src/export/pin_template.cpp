// Laying out, paginating and drawing the pin template with cairo.
#include "export/pin_template.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "export/cairo_output.h"
#include "export/template_page_marks.h"
#include "export/template_page_parts.h"
#include "export/template_text.h"

namespace twl::exporter {

namespace {

constexpr double kSheetMarginMm = 5;  // round the labels
constexpr double kLongTickMm = 4;
constexpr double kShortTickMm = 2.5;
constexpr double kThinLineMm = 0.15;
constexpr double kStripGrey = 0.9;  // under a glue strip, which the neighbour covers

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "circle 500 mm across, pins 2.5 mm apart".
std::string SizeLine(double diameter_mm, LengthUnit unit) {
  return "circle " + FormatLength(diameter_mm, unit) + " across, pins " +
         FormatLength(PinSpacing(diameter_mm), LengthUnit::kMillimetre) + " apart";
}

// The centre's bar is a round length that fits well inside the circle.
double CentreBarMm(double radius_mm) {
  return radius_mm > 60 ? 50 : 10;
}

std::string BarWords(double bar_mm) {
  return "print at actual size: this bar is " + Fixed(bar_mm, 0) + " mm";
}

// Whether a pin gets a nail's ring and cross: every pin, or the ones the design winds round.
bool HasNail(const PinMark& mark, const TemplateOptions& options) {
  return options.used_pins.empty() || options.used_pins[static_cast<std::size_t>(mark.pin - 1)];
}

// The box the direction arrow and its word take: the arc from pin 6 to pin 40 just inside the
// circle, which runs right and down all the way.
Box ArrowBox(const TemplateLayout& layout, double arrow_radius, double start, double end) {
  const double reach = std::max(1.5, layout.label_height_mm) * 3 + layout.label_height_mm;
  const double cx = layout.centre.x;
  const double cy = layout.centre.y;
  return {cx + arrow_radius * std::cos(start) - reach, cy + arrow_radius * std::sin(start) - reach,
          cx + arrow_radius * std::cos(end) + reach, cy + arrow_radius * std::sin(end) + reach};
}

// What of the template stands in `shown` (millimetres on the template): the pin circle's arcs
// through it, the marks of `pins` (indices into the layout's pins), and the pin-1 mark, the
// direction arrow and the centre's notes where they reach into it.
void DrawTemplate(cairo_t* cr, const TemplateLayout& layout, const TemplateOptions& options,
                  Point notes, const std::string& warning, const Box& shown,
                  std::span<const int> pins) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double ring = layout.ring_radius_mm;
  cairo_set_line_width(cr, std::min(kThinLineMm, ring / 3));

  // The circle the pins stand on, faint, to show the line the nails follow: the arcs of it that
  // cross the page, a little beyond it so that the page's edge cuts them.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  const Box around{shown.left - 1, shown.top - 1, shown.right + 1, shown.bottom + 1};
  for (const auto& [from, to] : CircleArcsInBox(layout.centre, layout.radius_mm, around)) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, layout.centre.x, layout.centre.y, layout.radius_mm, from, to);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  // A ring round each pin, then a cross on each (one path of two strokes a pin).
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (!HasNail(mark, options)) continue;
    cairo_new_sub_path(cr);
    cairo_arc(cr, mark.at.x, mark.at.y, ring, 0, 2 * std::numbers::pi);
  }
  cairo_stroke(cr);
  const double arm = ring * 1.5;
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (!HasNail(mark, options)) continue;
    cairo_move_to(cr, mark.at.x - arm, mark.at.y);
    cairo_line_to(cr, mark.at.x + arm, mark.at.y);
    cairo_move_to(cr, mark.at.x, mark.at.y - arm);
    cairo_line_to(cr, mark.at.x, mark.at.y + arm);
  }
  cairo_stroke(cr);
  // Ticks outwards, one path.
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (mark.tick_end.x == mark.at.x && mark.tick_end.y == mark.at.y) continue;
    const double angle = PinAngle(mark.pin);
    cairo_move_to(cr, mark.at.x + (ring * 1.2) * std::sin(angle),
                  mark.at.y - (ring * 1.2) * std::cos(angle));
    cairo_line_to(cr, mark.tick_end.x, mark.tick_end.y);
  }
  cairo_stroke(cr);
  // Numbers; pin 1 in bold and larger.
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (mark.label.empty()) continue;
    const bool first = mark.pin == 1;
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           first ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    CentredText(cr, mark.label, mark.label_centre.x, mark.label_centre.y,
                layout.label_height_mm * (first ? 1.3 : 1.0));
  }
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  const double r = layout.radius_mm;
  const double cx = layout.centre.x;
  const double cy = layout.centre.y;
  const double wedge = std::max(1.5, layout.label_height_mm);
  if (Overlaps(layout.pin1_box, shown)) {
    // Pin 1: its ring filled, and a wedge pointing at it from the centre's side.
    const PinMark& first = layout.pins.front();
    cairo_arc(cr, first.at.x, first.at.y, ring * 0.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r + ring * 2);
    cairo_line_to(cr, cx - wedge / 2, cy - r + ring * 2 + wedge * 1.2);
    cairo_line_to(cr, cx + wedge / 2, cy - r + ring * 2 + wedge * 1.2);
    cairo_close_path(cr);
    cairo_fill(cr);
  }

  // The clockwise direction: an arc inside the circle from pin 1's side towards pin 40, with an
  // arrow head, and its name.
  const double arrow_radius = r - ring * 2 - wedge * 2.5;
  const double start = -std::numbers::pi / 2 + 2 * std::numbers::pi * 6 / kPins;
  const double end = -std::numbers::pi / 2 + 2 * std::numbers::pi * 40 / kPins;
  if (Overlaps(ArrowBox(layout, arrow_radius, start, end), shown)) {
    cairo_set_line_width(cr, std::max(kThinLineMm, layout.label_height_mm / 8));
    cairo_arc(cr, cx, cy, arrow_radius, start, end);
    cairo_stroke(cr);
    const double head = wedge;
    const Point tip{cx + arrow_radius * std::cos(end), cy + arrow_radius * std::sin(end)};
    const Point along{-std::sin(end), std::cos(end)};  // the direction of travel at the tip
    const Point out{std::cos(end), std::sin(end)};
    cairo_move_to(cr, tip.x + along.x * head, tip.y + along.y * head);
    cairo_line_to(cr, tip.x + out.x * head / 2, tip.y + out.y * head / 2);
    cairo_line_to(cr, tip.x - out.x * head / 2, tip.y - out.y * head / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double middle = (start + end) / 2;
    CentredText(cr, "clockwise", cx + (arrow_radius - wedge * 1.5) * std::cos(middle),
                cy + (arrow_radius - wedge * 1.5) * std::sin(middle), layout.label_height_mm * 0.8);
  }

  // The centre: a cross; round `notes`, what the template is and a bar to check the print's
  // scale (and on a template of one sheet the spacing warning).
  const double note = layout.note_height_mm;
  cairo_set_line_width(cr, kThinLineMm);
  if (Overlaps({cx - note * 2, cy - note * 2, cx + note * 2, cy + note * 2}, shown)) {
    cairo_move_to(cr, cx - note * 2, cy);
    cairo_line_to(cr, cx + note * 2, cy);
    cairo_move_to(cr, cx, cy - note * 2);
    cairo_line_to(cr, cx, cy + note * 2);
    cairo_stroke(cr);
  }
  const double nx = notes.x;
  const double ny = notes.y;
  const Box& box = layout.notes_box;
  const Box notes_box{box.left + nx - cx, box.top + ny - cy, box.right + nx - cx,
                      box.bottom + ny - cy};
  if (!warning.empty() || Overlaps(notes_box, shown)) {
    CentredText(cr, "TWL pin template: 628 pins", nx, ny - note * 7, note);
    CentredText(cr, SizeLine(2 * r, options.diameter.unit), nx, ny - note * 5, note * 0.8);
    const double bar_mm = CentreBarMm(r);
    cairo_set_line_width(cr, note / 4);
    cairo_move_to(cr, nx - bar_mm / 2, ny + note * 4);
    cairo_line_to(cr, nx + bar_mm / 2, ny + note * 4);
    cairo_stroke(cr);
    CentredText(cr, BarWords(bar_mm), nx, ny + note * 6, note * 0.7);
  }
  if (!warning.empty()) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // In two lines at its "; ", each as large as the circle's width allows.
    const std::size_t split = warning.find("; ");
    const std::string first = "Warning: " + warning.substr(0, split);
    const std::string second = split == std::string::npos ? "" : warning.substr(split + 2);
    CentredText(cr, first, nx, ny + note * 8, note * 0.6, 1.4 * r);
    if (!second.empty()) CentredText(cr, second, nx, ny + note * 9, note * 0.6, 1.4 * r);
  }
}

// Page (row, column): its part of the template, its glue strips tinted, and its marks.
void DrawPage(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages,
              const PinsByPage& pins, int row, int column, const TemplateOptions& options,
              const SheetNumbering& numbering, const std::string& warning) {
  const PageView view = ViewOfPage(pages, row, column);
  const Box shown = view.Shown();
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double m = pages.margin_mm;
  const double w = view.cell.right - view.cell.left;
  const double h = view.cell.bottom - view.cell.top;
  cairo_rectangle(cr, m, m, shown.right - shown.left, shown.bottom - shown.top);
  cairo_clip(cr);
  // The glue strips (and the corner between two) tinted: what lies outside the page's cell.
  if (view.right_strip || view.bottom_strip) {
    cairo_set_source_rgb(cr, kStripGrey, kStripGrey, kStripGrey);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, m, m, shown.right - shown.left, shown.bottom - shown.top);
    cairo_rectangle(cr, m, m, w, h);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  cairo_translate(cr, m - view.cell.left, m - view.cell.top);
  // A template of one sheet says the warning at its centre; tiled pages in their margins.
  DrawTemplate(cr, layout, options, pages.notes_centre, pages.count() == 1 ? warning : "", shown,
               pins.On(row * pages.columns + column));
  cairo_restore(cr);
  if (options.paper)
    DrawPageMarks(cr, layout, pages, view, row, column, options, numbering, warning);
}

// NAME.svg's stem and extension: ("NAME", ".svg").
std::pair<std::string, std::string> StemAndExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return {has_extension ? path.substr(0, dot) : path, has_extension ? path.substr(dot) : ""};
}

std::string PagePath(const std::string& path, const std::string& suffix) {
  const auto [stem, extension] = StemAndExtension(path);
  return stem + "-" + suffix + extension;
}

// A page file's number as the pages are numbered: "01" ... "99", "100", ...
std::string PageSuffix(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// Removes the page files NAME-NN.svg numbered beyond `kept` that an earlier template to the same
// name left; only regular files named exactly as the pages are.
void RemoveStalePages(const std::string& path, int kept) {
  namespace fs = std::filesystem;
  const auto [stem, extension] = StemAndExtension(path);
  const fs::path stem_path(stem);
  const std::string prefix = stem_path.filename().string() + "-";
  const fs::path folder = stem_path.has_parent_path() ? stem_path.parent_path() : fs::path(".");
  std::error_code error;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() + extension.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
      continue;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    const int number = std::stoi(digits);
    std::error_code kind_error;
    if (number > kept && PageSuffix(number) == digits &&
        fs::is_regular_file(it->symlink_status(kind_error))) {
      stale.push_back(it->path());
    }
  }
  for (const fs::path& file : stale) fs::remove(file, error);
}

// Draws sheet `sheet` (-1: the map of the sheets; else a page of the grid) on `cr`.
void DrawSheet(cairo_t* cr, int sheet, const TemplateLayout& layout, const TemplatePages& pages,
               const PinsByPage& pins, const TemplateOptions& options,
               const SheetNumbering& numbering, const std::string& warning) {
  if (sheet < 0) {
    DrawSheetMap(cr, layout, pages, options, numbering, warning);
  } else {
    DrawPage(cr, layout, pages, pins, sheet / pages.columns, sheet % pages.columns, options,
             numbering, warning);
  }
}

// Ends a written surface and puts its file in place: false, with `error`, when either fails.
bool FinishAndCommit(std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface, OutputFile& file,
                     std::string& error) {
  cairo_surface_finish(surface.get());
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  surface.reset();
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

// An SVG of one sheet into `file`, its user unit 1 mm.
bool WriteSvgSheet(OutputFile& file, int sheet, const TemplateLayout& layout,
                   const TemplatePages& pages, const PinsByPage& pins,
                   const TemplateOptions& options, const SheetNumbering& numbering,
                   const std::string& warning, std::string& error) {
  if (!file.is_open()) {
    error = file.error();
    return false;
  }
  // Cairo labels the document's numbers with the unit as they stand: the SVG is made in
  // millimetres, its user unit 1 mm.
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_svg_surface_create_for_stream(
      WriteToOutputFile, &file, pages.page_width_mm, pages.page_height_mm));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    DrawSheet(cr.get(), sheet, layout, pages, pins, options, numbering, warning);
    if (!CairoOk(cairo_status(cr.get()), error)) return false;
  }
  return FinishAndCommit(std::move(surface), file, error);
}

// The PDF: the map of the sheets first when the template is tiled, then every printed page.
bool WritePdf(const std::string& path, const TemplateLayout& layout, const TemplatePages& pages,
              const PinsByPage& pins, const TemplateOptions& options,
              const SheetNumbering& numbering, const std::string& warning, std::string& error) {
  OutputFile file(path);
  if (!file.is_open()) {
    error = file.error();
    return false;
  }
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
      WriteToOutputFile, &file, pages.page_width_mm * kPointsPerMillimetre,
      pages.page_height_mm * kPointsPerMillimetre));
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  const std::string title =
      "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
  for (int sheet = pages.count() > 1 ? -1 : 0; sheet < pages.count(); ++sheet) {
    if (sheet >= 0 && !pages.printed[static_cast<std::size_t>(sheet)]) continue;
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
    DrawSheet(cr.get(), sheet, layout, pages, pins, options, numbering, warning);
    cairo_show_page(cr.get());
    if (!CairoOk(cairo_status(cr.get()), error)) return false;
  }
  return FinishAndCommit(std::move(surface), file, error);
}

}  // namespace

TemplateLayout LayOutTemplate(double diameter_mm) {
  TemplateLayout layout;
  layout.radius_mm = diameter_mm / 2;
  const double spacing = PinSpacing(diameter_mm);
  layout.ring_radius_mm = std::clamp(0.35 * spacing, 0.15, 1.0);
  layout.label_height_mm = std::clamp(3 * spacing, 1.5, 5.0);
  const double r = layout.radius_mm;
  const double tick_start = r + layout.ring_radius_mm * 1.2;
  // An upright number of three digits is about 1.8 digit heights wide.
  const double label_radius = tick_start + kLongTickMm + 0.8 + layout.label_height_mm;
  layout.size_mm = 2 * (label_radius + layout.label_height_mm * 1.3 + kSheetMarginMm);
  layout.centre = {layout.size_mm / 2, layout.size_mm / 2};
  for (int pin = 1; pin <= kPins; ++pin) {
    PinMark mark;
    mark.pin = pin;
    mark.at = PinPoint(pin, layout.centre.x, layout.centre.y, r);
    const bool tenth = pin % 10 == 0 || pin == 1;
    const bool fifth = pin % 5 == 0;
    mark.tick_end =
        tenth   ? PinPoint(pin, layout.centre.x, layout.centre.y, tick_start + kLongTickMm)
        : fifth ? PinPoint(pin, layout.centre.x, layout.centre.y, tick_start + kShortTickMm)
                : mark.at;
    if (tenth) {
      mark.label = std::to_string(pin);
      mark.label_centre = PinPoint(pin, layout.centre.x, layout.centre.y, label_radius);
    }
    layout.pins.push_back(mark);
  }
  layout.note_height_mm = std::clamp(r / 25, 1.5, 5.0);

  // What a cut must not pass through. Pin 1: its number above, the mark, the wedge below.
  const double lh = layout.label_height_mm;
  const double wedge = std::max(1.5, lh);
  const double half = std::max({0.6 * 1.3 * lh * 2, wedge / 2, layout.ring_radius_mm * 1.5}) + 1;
  const PinMark& first = layout.pins.front();
  layout.pin1_box = {layout.centre.x - half, first.label_centre.y - 1.3 * lh * 0.75 - 1,
                     layout.centre.x + half,
                     layout.centre.y - r + layout.ring_radius_mm * 2 + wedge * 1.2 + 1};
  // The notes' width, from the length of their lines: a sans-serif character is at most about
  // 0.65 of its size wide on average (the size line as millimetres say it, with room for other
  // units). The layout stays pure arithmetic, apart from any font.
  const double note = layout.note_height_mm;
  const double bar_mm = CentreBarMm(r);
  const auto width = [](const std::string& line, double digit_height) {
    return static_cast<double>(line.size()) * 0.65 * digit_height / 0.73;
  };
  const double widest =
      std::max({width("TWL pin template: 628 pins", note),
                width(SizeLine(diameter_mm, LengthUnit::kMillimetre) + "00", note * 0.8), bar_mm,
                width(BarWords(bar_mm), note * 0.7)});
  layout.notes_box = {layout.centre.x - widest / 2 - 1, layout.centre.y - note * 7.8,
                      layout.centre.x + widest / 2 + 1, layout.centre.y + note * 6.6};
  return layout;
}

bool WriteTemplate(const TemplateOptions& options, TemplateFormat format, const std::string& path,
                   std::vector<std::string>& written, std::string& error) {
  if (!(options.diameter.mm > 0) || !std::isfinite(options.diameter.mm)) {
    error = "the diameter must be a positive length";
    return false;
  }
  if (options.diameter.mm > kMaxTemplateDiameterMm) {
    error = "a circle of more than 100 m is beyond any board";
    return false;
  }
  if (!(options.overlap_mm >= 0 && options.overlap_mm <= kMaxOverlapMm)) {
    error = "the overlap must be from 0 to " + Fixed(kMaxOverlapMm, 0) + " mm";
    return false;
  }
  const TemplateLayout layout = LayOutTemplate(options.diameter.mm);
  const TemplatePages pages = PaginateTemplate(layout, options);
  const PinsByPage pins(layout, pages);
  const std::string warning = SpacingWarning(options);
  const bool tiled = pages.count() > 1;
  if (format == TemplateFormat::kPdf) {
    const int before = tiled ? 1 : 0;
    if (!WritePdf(path, layout, pages, pins, options, {before, before + pages.printed_count()},
                  warning, error)) {
      return false;
    }
    written.push_back(path);
    return true;
  }
  // SVG has no pages: a tiled template is a file a sheet, NAME-map.svg and NAME-01.svg on,
  // numbered among the printed pages. Each appears whole as it is done; when one fails, those
  // this run wrote go again, so no part of a template stands under its names.
  const SheetNumbering numbering{0, pages.printed_count()};
  if (!tiled) {
    OutputFile file(path);
    if (!WriteSvgSheet(file, 0, layout, pages, pins, options, numbering, warning, error)) {
      return false;
    }
    written.push_back(path);
    RemoveStalePages(path, 0);
    return true;
  }
  std::vector<std::string> done;
  for (int sheet = -1; sheet < pages.count(); ++sheet) {
    if (sheet >= 0 && !pages.printed[static_cast<std::size_t>(sheet)]) continue;
    OutputFile file(PagePath(path, sheet < 0 ? "map" : PageSuffix(pages.Number(sheet))));
    if (!WriteSvgSheet(file, sheet, layout, pages, pins, options, numbering, warning, error)) {
      for (const std::string& page : done) std::remove(page.c_str());
      return false;
    }
    done.push_back(file.path());
  }
  RemoveStalePages(path, pages.printed_count());
  written.insert(written.end(), done.begin(), done.end());
  return true;
}

}  // namespace twl::exporter
