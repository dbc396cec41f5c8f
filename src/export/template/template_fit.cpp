// Whether a pin template can be built: its marks and the nails it asks for, checked on the
// layout the template is drawn from.
#include "export/template/template_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/design/pin_spacing.h"

namespace twl::exporter {

namespace {

constexpr double kMarkGapMm = 0.3;  // the least room left between two numbers

// Whether the numbers stand clear of each other and the notes inside the pins' ring on a
// template of `diameter_mm`. (The tiler keeps the notes on one sheet.)
bool MarksFit(double diameter_mm) {
  const TemplateLayout layout = LayOutTemplate(diameter_mm);
  // Neighbouring numbers stand ten pins apart; an upright number of three digits is about 1.8
  // digit heights wide.
  const Point a = layout.pins[9].label_centre;
  const Point b = layout.pins[19].label_centre;
  if (std::hypot(a.x - b.x, a.y - b.y) < 1.8 * layout.label_height_mm + kMarkGapMm) return false;
  const Box& notes = layout.notes_box;
  const double reach =
      std::max(std::hypot(notes.left - layout.centre.x, notes.top - layout.centre.y),
               std::hypot(notes.right - layout.centre.x, notes.bottom - layout.centre.y));
  return reach <= layout.radius_mm - 2 * layout.ring_radius_mm;
}

// The smallest diameter, from `from_mm` up, on which the marks fit.
double SmallestFitting(double from_mm) {
  double low = from_mm;
  double high = kMaxTemplateDiameterMm;
  if (!MarksFit(high)) return high;
  for (int step = 0; step < 60 && high - low > 0.01; ++step) {
    const double middle = (low + high) / 2;
    (MarksFit(middle) ? high : low) = middle;
  }
  return high;
}

}  // namespace

std::string TemplateProblem(const TemplateOptions& options) {
  const double diameter = options.diameter.mm;
  const LengthUnit unit = options.diameter.unit;
  std::vector<std::string> problems;
  double smallest = diameter;
  if (options.nail_mm) {
    const int gap = ClosestGap(options.used_pins);
    const double spacing = GapSpacing(diameter, gap);
    if (spacing <= *options.nail_mm) {
      problems.push_back("nails of " + FormatLength(*options.nail_mm, LengthUnit::kMillimetre) +
                         " touch: " + (options.used_pins.empty() ? "pins" : "the pins used") +
                         " stand " + FormatLength(spacing, LengthUnit::kMillimetre) + " apart");
      smallest = std::max(smallest, DiameterForGap(*options.nail_mm, gap) * (1 + 1e-6));
    }
  }
  if (!MarksFit(diameter)) {
    problems.push_back("its numbers and notes do not fit round a circle of " +
                       FormatLength(diameter, unit));
    smallest = std::max(smallest, SmallestFitting(diameter));
  }
  if (problems.empty()) return "";
  double rounded = RoundedUp(smallest, unit);
  // Rounding may land on a diameter the marks still miss by a hair.
  for (int more = 0; more < 100 && !MarksFit(rounded); ++more) {
    rounded = RoundedUp(rounded * (1 + 1e-6), unit);
  }
  std::string said = "the board cannot be built: " + problems.front();
  for (std::size_t i = 1; i < problems.size(); ++i) said += ", and " + problems[i];
  return said + "; the smallest diameter that works is " + FormatLength(rounded, unit);
}

}  // namespace twl::exporter
