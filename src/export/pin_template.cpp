// Laying out, paginating and drawing the pin template with cairo.
#include "export/pin_template.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "export/cairo_output.h"
#include "export/template_page_marks.h"
#include "export/template_text.h"

namespace twl::exporter {

namespace {

constexpr double kSheetMarginMm = 5;  // round the labels
constexpr double kLongTickMm = 4;
constexpr double kShortTickMm = 2.5;
constexpr double kThinLineMm = 0.15;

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

// The pins that get a nail's ring and cross: all of them, or the ones the design winds round.
std::vector<PinMark> NailMarks(const TemplateLayout& layout, const TemplateOptions& options) {
  if (options.used_pins.empty()) return layout.pins;
  std::vector<PinMark> nails;
  for (const PinMark& mark : layout.pins) {
    if (options.used_pins[static_cast<std::size_t>(mark.pin - 1)]) nails.push_back(mark);
  }
  return nails;
}

// Pin marks, ticks, numbers, the pin-1 mark, the direction arrow and the centre's notes.
void DrawTemplate(cairo_t* cr, const TemplateLayout& layout, const TemplateOptions& options,
                  Point notes, const std::string& warning) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double ring = layout.ring_radius_mm;
  cairo_set_line_width(cr, std::min(kThinLineMm, ring / 3));

  // The circle the pins stand on, faint, to show the line the nails follow.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  cairo_arc(cr, layout.centre.x, layout.centre.y, layout.radius_mm, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  cairo_restore(cr);

  // A ring round each pin, then a cross on each (one path of two strokes a pin).
  const std::vector<PinMark> nails = NailMarks(layout, options);
  for (const PinMark& mark : nails) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, mark.at.x, mark.at.y, ring, 0, 2 * std::numbers::pi);
  }
  cairo_stroke(cr);
  const double arm = ring * 1.5;
  for (const PinMark& mark : nails) {
    cairo_move_to(cr, mark.at.x - arm, mark.at.y);
    cairo_line_to(cr, mark.at.x + arm, mark.at.y);
    cairo_move_to(cr, mark.at.x, mark.at.y - arm);
    cairo_line_to(cr, mark.at.x, mark.at.y + arm);
  }
  cairo_stroke(cr);
  // Ticks outwards, one path.
  for (const PinMark& mark : layout.pins) {
    if (mark.tick_end.x == mark.at.x && mark.tick_end.y == mark.at.y) continue;
    const double angle = PinAngle(mark.pin);
    cairo_move_to(cr, mark.at.x + (ring * 1.2) * std::sin(angle),
                  mark.at.y - (ring * 1.2) * std::cos(angle));
    cairo_line_to(cr, mark.tick_end.x, mark.tick_end.y);
  }
  cairo_stroke(cr);
  // Numbers; pin 1 in bold and larger.
  for (const PinMark& mark : layout.pins) {
    if (mark.label.empty()) continue;
    const bool first = mark.pin == 1;
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           first ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    CentredText(cr, mark.label, mark.label_centre.x, mark.label_centre.y,
                layout.label_height_mm * (first ? 1.3 : 1.0));
  }
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  // Pin 1: its ring filled, and a wedge pointing at it from the centre's side.
  const PinMark& first = layout.pins.front();
  cairo_arc(cr, first.at.x, first.at.y, ring * 0.6, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  const double r = layout.radius_mm;
  const double cx = layout.centre.x;
  const double cy = layout.centre.y;
  const double wedge = std::max(1.5, layout.label_height_mm);
  cairo_move_to(cr, cx, cy - r + ring * 2);
  cairo_line_to(cr, cx - wedge / 2, cy - r + ring * 2 + wedge * 1.2);
  cairo_line_to(cr, cx + wedge / 2, cy - r + ring * 2 + wedge * 1.2);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The clockwise direction: an arc inside the circle from pin 1's side towards pin 40, with an
  // arrow head, and its name.
  const double arrow_radius = r - ring * 2 - wedge * 2.5;
  const double start = -std::numbers::pi / 2 + 2 * std::numbers::pi * 6 / kPins;
  const double end = -std::numbers::pi / 2 + 2 * std::numbers::pi * 40 / kPins;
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

  // The centre: a cross; round `notes`, what the template is and a bar to check the print's
  // scale (and on a template of one sheet the spacing warning).
  const double note = layout.note_height_mm;
  cairo_set_line_width(cr, kThinLineMm);
  cairo_move_to(cr, cx - note * 2, cy);
  cairo_line_to(cr, cx + note * 2, cy);
  cairo_move_to(cr, cx, cy - note * 2);
  cairo_line_to(cr, cx, cy + note * 2);
  cairo_stroke(cr);
  const double nx = notes.x;
  const double ny = notes.y;
  CentredText(cr, "TWL pin template: 628 pins", nx, ny - note * 7, note);
  CentredText(cr, SizeLine(2 * r, options.diameter.unit), nx, ny - note * 5, note * 0.8);
  const double bar_mm = CentreBarMm(r);
  cairo_set_line_width(cr, note / 4);
  cairo_move_to(cr, nx - bar_mm / 2, ny + note * 4);
  cairo_line_to(cr, nx + bar_mm / 2, ny + note * 4);
  cairo_stroke(cr);
  CentredText(cr, BarWords(bar_mm), nx, ny + note * 6, note * 0.7);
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

void DrawPage(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages, int row,
              int column, const TemplateOptions& options, const std::string& warning) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double m = pages.margin_mm;
  const double w = pages.page_width_mm - 2 * m;
  const double h = pages.page_height_mm - 2 * m;
  cairo_rectangle(cr, m, m, w, h);
  cairo_clip(cr);
  cairo_translate(cr, m - column * w + pages.offset_x_mm, m - row * h + pages.offset_y_mm);
  // A template of one sheet says the warning at its centre; tiled pages in their margins.
  DrawTemplate(cr, layout, options, pages.notes_centre, pages.count() == 1 ? warning : "");
  cairo_restore(cr);
  if (options.paper) DrawPageMarks(cr, layout, pages, row, column, options, warning);
}

std::string PagePath(const std::string& path, const std::string& suffix) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_extension ? path.substr(0, dot) : path;
  const std::string extension = has_extension ? path.substr(dot) : "";
  return stem + "-" + suffix + extension;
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
  if (options.diameter.mm > 100000) {
    error = "a circle of more than 100 m is beyond any board";
    return false;
  }
  const TemplateLayout layout = LayOutTemplate(options.diameter.mm);
  const TemplatePages pages = PaginateTemplate(layout, options);
  const std::string warning = SpacingWarning(options);
  const double width_pt = pages.page_width_mm * kPointsPerMillimetre;
  const double height_pt = pages.page_height_mm * kPointsPerMillimetre;
  // The sheets to print, by their number on the grid (0..count-1); -1 is the map of the sheets,
  // which comes first when the template is tiled.
  std::vector<int> sheets;
  if (pages.count() > 1) sheets.push_back(-1);
  for (int page = 0; page < pages.count(); ++page) {
    if (pages.printed[static_cast<std::size_t>(page)]) sheets.push_back(page);
  }
  const bool one_file = format == TemplateFormat::kPdf || sheets.size() == 1;
  std::vector<std::unique_ptr<OutputFile>> outputs;
  for (const int sheet : sheets) {
    if (one_file && !outputs.empty()) break;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", sheet + 1);
    outputs.push_back(
        std::make_unique<OutputFile>(one_file ? path : PagePath(path, sheet < 0 ? "map" : number)));
    if (!outputs.back()->is_open()) {
      error = outputs.back()->error();
      return false;
    }
  }
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (format == TemplateFormat::kSvg) {
      // Cairo labels the document's numbers with the unit as they stand: the SVG is made in
      // millimetres, its user unit 1 mm.
      surface.reset(cairo_svg_surface_create_for_stream(WriteToOutputFile,
                                                        outputs[one_file ? 0 : i].get(),
                                                        pages.page_width_mm, pages.page_height_mm));
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
    } else if (i == 0) {
      surface.reset(cairo_pdf_surface_create_for_stream(WriteToOutputFile, outputs[0].get(),
                                                        width_pt, height_pt));
      const std::string title =
          "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit);
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
    }
    if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
    {
      std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
      if (format == TemplateFormat::kPdf) {
        cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
      }
      const int sheet = sheets[i];
      if (sheet < 0) {
        DrawSheetMap(cr.get(), layout, pages, options, warning);
      } else {
        DrawPage(cr.get(), layout, pages, sheet / pages.columns, sheet % pages.columns, options,
                 warning);
      }
      if (format == TemplateFormat::kPdf) cairo_show_page(cr.get());
      if (!CairoOk(cairo_status(cr.get()), error)) return false;
    }
    if (format == TemplateFormat::kSvg) {
      cairo_surface_finish(surface.get());
      if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
    }
  }
  cairo_surface_finish(surface.get());
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  surface.reset();
  for (auto& output : outputs) {
    if (!output->Commit()) {
      error = output->error();
      return false;
    }
    written.push_back(output->path());
  }
  return true;
}

}  // namespace twl::exporter
