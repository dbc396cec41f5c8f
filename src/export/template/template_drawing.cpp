// Laying out the pin template and drawing its sheets, on any vector drawing: cairo's for
// twl-export's files, the SVG writer's for the web page's print document.
#include "export/template/template_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "export/template/template_page_marks.h"
#include "export/template/template_text.h"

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
void DrawTemplate(VectorDrawing& d, const TemplateLayout& layout, const TemplateOptions& options,
                  Point notes, const std::string& warning, const Box& shown,
                  std::span<const int> pins) {
  d.SetBold(false);
  d.SetColor(0, 0, 0);
  d.SetLineCap(LineCap::kButt);
  const double ring = layout.ring_radius_mm;
  d.SetLineWidth(std::min(kThinLineMm, ring / 3));

  // The circle the pins stand on, faint, to show the line the nails follow: the arcs of it that
  // cross the page, a little beyond it so that the page's edge cuts them.
  d.Save();
  d.SetColor(0.6, 0.6, 0.6);
  const Box around{shown.left - 1, shown.top - 1, shown.right + 1, shown.bottom + 1};
  for (const auto& [from, to] : CircleArcsInBox(layout.centre, layout.radius_mm, around)) {
    d.NewSubPath();
    d.Arc(layout.centre.x, layout.centre.y, layout.radius_mm, from, to);
  }
  d.Stroke();
  d.Restore();

  // A ring round each pin, then a cross on each (one path of two strokes a pin).
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (!HasNail(mark, options)) continue;
    d.NewSubPath();
    d.Arc(mark.at.x, mark.at.y, ring, 0, 2 * std::numbers::pi);
  }
  d.Stroke();
  const double arm = ring * 1.5;
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (!HasNail(mark, options)) continue;
    d.MoveTo(mark.at.x - arm, mark.at.y);
    d.LineTo(mark.at.x + arm, mark.at.y);
    d.MoveTo(mark.at.x, mark.at.y - arm);
    d.LineTo(mark.at.x, mark.at.y + arm);
  }
  d.Stroke();
  // Ticks outwards, one path.
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (mark.tick_end.x == mark.at.x && mark.tick_end.y == mark.at.y) continue;
    const double angle = PinAngle(mark.pin);
    d.MoveTo(mark.at.x + (ring * 1.2) * std::sin(angle),
             mark.at.y - (ring * 1.2) * std::cos(angle));
    d.LineTo(mark.tick_end.x, mark.tick_end.y);
  }
  d.Stroke();
  // Numbers; pin 1 in bold and larger.
  for (const int i : pins) {
    const PinMark& mark = layout.pins[static_cast<std::size_t>(i)];
    if (mark.label.empty()) continue;
    const bool first = mark.pin == 1;
    d.SetBold(first);
    CentredText(d, mark.label, mark.label_centre.x, mark.label_centre.y,
                layout.label_height_mm * (first ? 1.3 : 1.0));
  }
  d.SetBold(false);

  const double r = layout.radius_mm;
  const double cx = layout.centre.x;
  const double cy = layout.centre.y;
  const double wedge = std::max(1.5, layout.label_height_mm);
  if (Overlaps(layout.pin1_box, shown)) {
    // Pin 1: its ring filled, and a wedge pointing at it from the centre's side.
    const PinMark& first = layout.pins.front();
    d.Arc(first.at.x, first.at.y, ring * 0.6, 0, 2 * std::numbers::pi);
    d.Fill();
    d.MoveTo(cx, cy - r + ring * 2);
    d.LineTo(cx - wedge / 2, cy - r + ring * 2 + wedge * 1.2);
    d.LineTo(cx + wedge / 2, cy - r + ring * 2 + wedge * 1.2);
    d.ClosePath();
    d.Fill();
  }

  // The clockwise direction: an arc inside the circle from pin 1's side towards pin 40, with an
  // arrow head, and its name.
  const double arrow_radius = r - ring * 2 - wedge * 2.5;
  const double start = -std::numbers::pi / 2 + 2 * std::numbers::pi * 6 / kPins;
  const double end = -std::numbers::pi / 2 + 2 * std::numbers::pi * 40 / kPins;
  if (Overlaps(ArrowBox(layout, arrow_radius, start, end), shown)) {
    d.SetLineWidth(std::max(kThinLineMm, layout.label_height_mm / 8));
    d.Arc(cx, cy, arrow_radius, start, end);
    d.Stroke();
    const double head = wedge;
    const Point tip{cx + arrow_radius * std::cos(end), cy + arrow_radius * std::sin(end)};
    const Point along{-std::sin(end), std::cos(end)};  // the direction of travel at the tip
    const Point out{std::cos(end), std::sin(end)};
    d.MoveTo(tip.x + along.x * head, tip.y + along.y * head);
    d.LineTo(tip.x + out.x * head / 2, tip.y + out.y * head / 2);
    d.LineTo(tip.x - out.x * head / 2, tip.y - out.y * head / 2);
    d.ClosePath();
    d.Fill();
    const double middle = (start + end) / 2;
    CentredText(d, "clockwise", cx + (arrow_radius - wedge * 1.5) * std::cos(middle),
                cy + (arrow_radius - wedge * 1.5) * std::sin(middle), layout.label_height_mm * 0.8);
  }

  // The centre: a cross; round `notes`, what the template is and a bar to check the print's
  // scale (and on a template of one sheet the spacing warning).
  const double note = layout.note_height_mm;
  d.SetLineWidth(kThinLineMm);
  if (Overlaps({cx - note * 2, cy - note * 2, cx + note * 2, cy + note * 2}, shown)) {
    d.MoveTo(cx - note * 2, cy);
    d.LineTo(cx + note * 2, cy);
    d.MoveTo(cx, cy - note * 2);
    d.LineTo(cx, cy + note * 2);
    d.Stroke();
  }
  const double nx = notes.x;
  const double ny = notes.y;
  const Box& box = layout.notes_box;
  const Box notes_box{box.left + nx - cx, box.top + ny - cy, box.right + nx - cx,
                      box.bottom + ny - cy};
  if (!warning.empty() || Overlaps(notes_box, shown)) {
    CentredText(d, "TWL pin template: 628 pins", nx, ny - note * 7, note);
    CentredText(d, SizeLine(2 * r, options.diameter.unit), nx, ny - note * 5, note * 0.8);
    const double bar_mm = CentreBarMm(r);
    d.SetLineWidth(note / 4);
    d.MoveTo(nx - bar_mm / 2, ny + note * 4);
    d.LineTo(nx + bar_mm / 2, ny + note * 4);
    d.Stroke();
    CentredText(d, BarWords(bar_mm), nx, ny + note * 6, note * 0.7);
  }
  if (!warning.empty()) {
    d.SetBold(true);
    // In two lines at its "; ", each as large as the circle's width allows.
    const std::size_t split = warning.find("; ");
    const std::string first = "Warning: " + warning.substr(0, split);
    const std::string second = split == std::string::npos ? "" : warning.substr(split + 2);
    CentredText(d, first, nx, ny + note * 8, note * 0.6, 1.4 * r);
    if (!second.empty()) CentredText(d, second, nx, ny + note * 9, note * 0.6, 1.4 * r);
  }
}

// Page (row, column): its part of the template, its glue strips tinted, and its marks.
void DrawPage(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages,
              const PinsByPage& pins, int row, int column, const TemplateOptions& options,
              const SheetNumbering& numbering, const std::string& warning) {
  const PageView view = ViewOfPage(pages, row, column);
  const Box shown = view.Shown();
  d.Save();
  d.SetColor(1, 1, 1);
  d.Paint();
  const double m = pages.margin_mm;
  const double w = view.cell.right - view.cell.left;
  const double h = view.cell.bottom - view.cell.top;
  d.Rectangle(m, m, shown.right - shown.left, shown.bottom - shown.top);
  d.Clip();
  // The glue strips (and the corner between two) tinted: what lies outside the page's cell.
  if (view.right_strip || view.bottom_strip) {
    d.SetColor(kStripGrey, kStripGrey, kStripGrey);
    d.SetFillRule(FillRule::kEvenOdd);
    d.Rectangle(m, m, shown.right - shown.left, shown.bottom - shown.top);
    d.Rectangle(m, m, w, h);
    d.Fill();
    d.SetFillRule(FillRule::kWinding);
  }
  d.Translate(m - view.cell.left, m - view.cell.top);
  // A template of one sheet says the warning at its centre; tiled pages in their margins.
  DrawTemplate(d, layout, options, pages.notes_centre, pages.count() == 1 ? warning : "", shown,
               pins.On(row * pages.columns + column));
  d.Restore();
  if (options.paper)
    DrawPageMarks(d, layout, pages, view, row, column, options, numbering, warning);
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

Done CheckTemplate(const TemplateOptions& options) {
  if (!(options.diameter.mm > 0) || !std::isfinite(options.diameter.mm)) {
    return Failed("the diameter must be a positive length");
  }
  if (options.diameter.mm > kMaxTemplateDiameterMm) {
    return Failed("a circle of more than 100 m is beyond any board");
  }
  if (!(options.overlap_mm >= 0 && options.overlap_mm <= kMaxOverlapMm)) {
    return Failed("the overlap must be from 0 to " + Fixed(kMaxOverlapMm, 0) + " mm");
  }
  return {};
}

std::vector<int> PrintedSheets(const TemplatePages& pages) {
  std::vector<int> sheets;
  if (pages.count() > 1) sheets.push_back(-1);
  for (int sheet = 0; sheet < pages.count(); ++sheet) {
    if (pages.printed[static_cast<std::size_t>(sheet)]) sheets.push_back(sheet);
  }
  return sheets;
}

std::string PrintAtActualSize(const TemplateLayout& layout, const TemplatePages& pages,
                              const TemplateOptions& options) {
  const std::string where = options.paper ? "the bar on every sheet" : "the bar at the centre";
  const double bar_mm = options.paper ? SheetBarMm(pages) : CentreBarMm(layout.radius_mm);
  return "print at 100 % (actual size): " + where + " must measure " + Fixed(bar_mm, 0) + " mm";
}

SheetNumbering PrintNumbering(const TemplatePages& pages) {
  return {pages.printed_count()};
}

void DrawTemplateSheet(VectorDrawing& d, int sheet, const TemplateLayout& layout,
                       const TemplatePages& pages, const PinsByPage& pins,
                       const TemplateOptions& options, const SheetNumbering& numbering,
                       const std::string& warning) {
  if (sheet < 0) {
    DrawSheetMap(d, layout, pages, options, numbering, warning);
  } else {
    DrawPage(d, layout, pages, pins, sheet / pages.columns, sheet % pages.columns, options,
             numbering, warning);
  }
}

}  // namespace twl::exporter
