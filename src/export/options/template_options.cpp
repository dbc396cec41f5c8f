// A pin template's options from the command line's.
#include "export/options/template_options.h"

#include <algorithm>

#include "export/design/pin_spacing.h"

namespace twl::exporter {

// Builds a pin template's options; a given nail sets a floor under the pin spacing that a smaller
// minimum cannot undercut, and the 5 mm default counts only without a nail.
double NeededSpacingMm(const ExportOptions& options) {
  if (!options.nail_diameter) return options.min_spacing_mm.value_or(5);
  return std::max(options.min_spacing_mm.value_or(0), options.nail_diameter->mm + kThreadRoomMm);
}

TemplateOptions TemplateOptionsOf(const ExportOptions& options, const std::vector<int>& used_pins) {
  TemplateOptions made;
  // The caller must have set a diameter: there is no fallback here.
  made.diameter = *options.diameter;
  if (!options.paper_none) made.paper = options.page;
  made.min_spacing_mm = NeededSpacingMm(options);
  if (options.nail_diameter) made.nail_mm = options.nail_diameter->mm;
  made.all_pages = options.all_pages;
  if (options.used_pins) {
    made.used_pins.assign(kPins, false);
    // Pins count from 1, flags from 0: pin 1 sets flag 0, pin kPins the last.
    for (const int pin : used_pins) made.used_pins[static_cast<std::size_t>(pin - 1)] = true;
  }
  made.overlap_mm = options.overlap_mm;
  return made;
}

}  // namespace twl::exporter
