// What the command line (or the page's tools, which speak it) asks of a pin template, written
// once for both.
#pragma once

#include <vector>

#include "export/options/export_options.h"
#include "export/template/pin_template.h"

namespace twl::exporter {

// The spacing a nail and its thread need between pins: --min-spacing's, at least the nail's
// diameter and the thread's room when --nail-diameter is given, else 5 mm.
double NeededSpacingMm(const ExportOptions& options);

// The template `options` asks for; with --used-pins, `used_pins` are the pins the design winds
// round (numbered from 1).
TemplateOptions TemplateOptionsOf(const ExportOptions& options, const std::vector<int>& used_pins);

}  // namespace twl::exporter
