// Laying out, paginating and drawing the pin template with cairo.
#include "export/pin_template.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "export/cairo_output.h"

namespace twl::exporter {

namespace {

constexpr double kPageMarginMm = 10;
constexpr double kSheetMarginMm = 5;  // round the labels
constexpr double kLongTickMm = 4;
constexpr double kShortTickMm = 2.5;
constexpr double kDigitHeightPerEm = 0.73;  // the height of a digit in the sans-serif font
constexpr double kThinLineMm = 0.15;

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double digit_height_mm) {
  cairo_set_font_size(cr, digit_height_mm / kDigitHeightPerEm);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, cx - (extents.x_bearing + extents.width / 2),
                cy - (extents.y_bearing + extents.height / 2));
  cairo_show_text(cr, text.c_str());
  cairo_new_path(cr);
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Pin marks, ticks, numbers, the pin-1 mark, the direction arrow and the centre's notes.
void DrawTemplate(cairo_t* cr, const TemplateLayout& layout, const TemplateOptions& options) {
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
  for (const PinMark& mark : layout.pins) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, mark.at.x, mark.at.y, ring, 0, 2 * std::numbers::pi);
  }
  cairo_stroke(cr);
  const double arm = ring * 1.5;
  for (const PinMark& mark : layout.pins) {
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
    Text(cr, mark.label, mark.label_centre.x, mark.label_centre.y,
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
  Text(cr, "clockwise", cx + (arrow_radius - wedge * 1.5) * std::cos(middle),
       cy + (arrow_radius - wedge * 1.5) * std::sin(middle), layout.label_height_mm * 0.8);

  // The centre: a cross, what the template is, and a bar to check the print's scale.
  const double note = std::clamp(r / 25, 1.5, 5.0);
  cairo_set_line_width(cr, kThinLineMm);
  cairo_move_to(cr, cx - note * 2, cy);
  cairo_line_to(cr, cx + note * 2, cy);
  cairo_move_to(cr, cx, cy - note * 2);
  cairo_line_to(cr, cx, cy + note * 2);
  cairo_stroke(cr);
  const LengthUnit unit = options.diameter.unit;
  const double spacing = PinSpacing(2 * r);
  Text(cr, "TWL pin template: 628 pins", cx, cy - note * 7, note);
  Text(cr,
       "circle " + FormatLength(2 * r, unit) + " across, pins " +
           FormatLength(spacing, LengthUnit::kMillimetre) + " apart",
       cx, cy - note * 5, note * 0.8);
  // The bar is a round length that fits well inside the circle.
  const double bar_mm = r > 60 ? 50 : 10;
  cairo_set_line_width(cr, note / 4);
  cairo_move_to(cr, cx - bar_mm / 2, cy + note * 4);
  cairo_line_to(cr, cx + bar_mm / 2, cy + note * 4);
  cairo_stroke(cr);
  Text(cr, "print at actual size: this bar is " + Fixed(bar_mm, 0) + " mm", cx, cy + note * 6,
       note * 0.7);
}

// The cut line, registration marks, page number and neighbours of page (row, column).
void DrawPageMarks(cairo_t* cr, const TemplatePages& pages, int row, int column,
                   const TemplateOptions& options) {
  const double m = pages.margin_mm;
  const double w = pages.page_width_mm - 2 * m;
  const double h = pages.page_height_mm - 2 * m;
  cairo_set_source_rgb(cr, 0, 0, 0);
  const int number = row * pages.columns + column + 1;
  const std::string where =
      pages.count() > 1
          ? ", page " + std::to_string(number) + " of " + std::to_string(pages.count()) + " (row " +
                std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ")"
          : "";
  Text(cr, "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit) + where,
       pages.page_width_mm / 2, pages.page_height_mm - m / 2, 2.2);
  if (pages.count() == 1) return;

  // Cut along the dashed line and butt the pages edge to edge; the registration marks of
  // neighbouring pages then meet.
  const double dash[] = {2, 1.5};
  cairo_set_line_width(cr, kThinLineMm);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_rectangle(cr, m, m, w, h);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const Point corners[] = {{m, m}, {m + w, m}, {m, m + h}, {m + w, m + h}};
  for (const Point& c : corners) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, 2.5, 0, 2 * std::numbers::pi);
    cairo_move_to(cr, c.x - 4, c.y);
    cairo_line_to(cr, c.x + 4, c.y);
    cairo_move_to(cr, c.x, c.y - 4);
    cairo_line_to(cr, c.x, c.y + 4);
  }
  cairo_stroke(cr);
  const auto neighbour = [&](int r, int c) {
    return "page " + std::to_string(r * pages.columns + c + 1);
  };
  if (row > 0) Text(cr, "above: " + neighbour(row - 1, column), m + w / 2, m / 2, 2);
  if (row + 1 < pages.rows) {
    Text(cr, "below: " + neighbour(row + 1, column), m + w * 0.9, pages.page_height_mm - m / 2, 2);
  }
  const auto side_text = [&](const std::string& text, double x, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, m + h / 2);
    cairo_rotate(cr, angle);
    Text(cr, text, 0, 0, 2);
    cairo_restore(cr);
  };
  if (column > 0) side_text("left: " + neighbour(row, column - 1), m / 2, -std::numbers::pi / 2);
  if (column + 1 < pages.columns) {
    side_text("right: " + neighbour(row, column + 1), pages.page_width_mm - m / 2,
              std::numbers::pi / 2);
  }
}

void DrawPage(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages, int row,
              int column, const TemplateOptions& options) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double m = pages.margin_mm;
  const double w = pages.page_width_mm - 2 * m;
  const double h = pages.page_height_mm - 2 * m;
  cairo_rectangle(cr, m, m, w, h);
  cairo_clip(cr);
  cairo_translate(cr, m - column * w + pages.offset_x_mm, m - row * h + pages.offset_y_mm);
  DrawTemplate(cr, layout, options);
  cairo_restore(cr);
  if (options.paper) DrawPageMarks(cr, pages, row, column, options);
}

std::string PagePath(const std::string& path, int number) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_extension ? path.substr(0, dot) : path;
  const std::string extension = has_extension ? path.substr(dot) : "";
  char digits[16];
  std::snprintf(digits, sizeof digits, "-%02d", number);
  return stem + digits + extension;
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
  return layout;
}

TemplatePages PaginateTemplate(const TemplateLayout& layout, const TemplateOptions& options) {
  TemplatePages best;
  if (!options.paper) {
    best.page_width_mm = best.page_height_mm = layout.size_mm;
    return best;
  }
  const double size = layout.size_mm;
  for (const bool landscape : {false, true}) {
    TemplatePages pages;
    pages.page_width_mm = landscape ? options.paper->height_mm : options.paper->width_mm;
    pages.page_height_mm = landscape ? options.paper->width_mm : options.paper->height_mm;
    pages.margin_mm = kPageMarginMm;
    const double w = pages.page_width_mm - 2 * kPageMarginMm;
    const double h = pages.page_height_mm - 2 * kPageMarginMm;
    pages.columns = std::max(1, static_cast<int>(std::ceil(size / w - 1e-9)));
    pages.rows = std::max(1, static_cast<int>(std::ceil(size / h - 1e-9)));
    pages.offset_x_mm = (pages.columns * w - size) / 2;
    pages.offset_y_mm = (pages.rows * h - size) / 2;
    if (!landscape || pages.count() < best.count()) best = pages;
  }
  return best;
}

std::string SpacingWarning(const TemplateOptions& options) {
  const double spacing = PinSpacing(options.diameter.mm);
  if (spacing >= options.min_spacing_mm) return "";
  // The smallest diameter, rounded up to the unit's next tenth so that it really is enough.
  const LengthUnit unit = options.diameter.unit;
  const double needed = DiameterForSpacing(options.min_spacing_mm);
  const double step_mm = unit == LengthUnit::kInch ? kMillimetresPerInch / 10 : 1;  // 0.1 in, 1 mm
  const double rounded = std::ceil(needed / step_mm - 1e-9) * step_mm;
  return "pins stand " + FormatLength(spacing, LengthUnit::kMillimetre) + " apart on a circle of " +
         FormatLength(options.diameter.mm, unit) + ", less than the " +
         FormatLength(options.min_spacing_mm, LengthUnit::kMillimetre) +
         " a nail and thread need; the smallest diameter that gives it is " +
         FormatLength(rounded, unit);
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
  const double width_pt = pages.page_width_mm * kPointsPerMillimetre;
  const double height_pt = pages.page_height_mm * kPointsPerMillimetre;
  const int files = format == TemplateFormat::kSvg ? pages.count() : 1;
  std::vector<std::unique_ptr<OutputFile>> outputs;
  for (int i = 0; i < files; ++i) {
    outputs.push_back(std::make_unique<OutputFile>(files == 1 ? path : PagePath(path, i + 1)));
    if (!outputs.back()->is_open()) {
      error = outputs.back()->error();
      return false;
    }
  }
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
  for (int page = 0; page < pages.count(); ++page) {
    if (format == TemplateFormat::kSvg) {
      // Cairo labels the document's numbers with the unit as they stand: the SVG is made in
      // millimetres, its user unit 1 mm.
      surface.reset(cairo_svg_surface_create_for_stream(
          WriteToOutputFile, outputs[static_cast<std::size_t>(page)].get(), pages.page_width_mm,
          pages.page_height_mm));
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
    } else if (page == 0) {
      surface.reset(cairo_pdf_surface_create_for_stream(WriteToOutputFile, outputs[0].get(),
                                                        width_pt, height_pt));
    }
    if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
    {
      std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
      if (format == TemplateFormat::kPdf) {
        cairo_scale(cr.get(), kPointsPerMillimetre, kPointsPerMillimetre);
      }
      DrawPage(cr.get(), layout, pages, page / pages.columns, page % pages.columns, options);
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
