// The command line of twl-export: what to make, from which design, and how.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/options/export_formats.h"
#include "export/options/export_kind.h"
#include "export/output/output_file.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"
#include "model/variations.h"

namespace twl::exporter {

struct ExportOptions {
  ExportKind kind = ExportKind::kScreen;
  std::string design_path;           // a design file (with or without .T^W) or a design code, or
  std::optional<int> demonstration;  // one of the four demonstrations
  std::string output;
  // How long a device or a FIFO under the output may take nothing (TWL_EXPORT_TIMEOUT, read once
  // by the command line).
  int output_timeout_ms = kDefaultOutputTimeoutMs;
  std::string format_word;  // --format's word in lower case, "" when not given
  // What the output is written as: --format's, else the output's extension's (not for code).
  ExportFormat format = ExportFormat::kPng;
  int palette = 1;
  bool four_by_three = false;                // the screen or spin stretched to 4:3 (spin's default)
  std::optional<bool> aspect_four_by_three;  // as --aspect gave it
  std::optional<Length> diameter;
  std::optional<PaperSize> page;  // the picture's sheet, or the template's paper
  bool paper_none = false;        // template: one sheet of its own size
  bool landscape = false;
  double margin_mm = 10;
  double dpi = 300;
  double thread_width_mm = 0.3;
  bool white_background = false;
  bool show_pins = false;
  bool plotter = false;  // picture (SVG): a layer a colour, a path each, for a pen plotter
  int delay_units = 50;
  std::optional<double> min_spacing_mm;  // template: --min-spacing (none: 5 mm, or the nail's)
  std::optional<Length> nail_diameter;   // template, pins: the nails, for the spacing check
  bool force = false;                    // template, pins: write a board that cannot be built
  bool all_pages = false;                // template: also the pages without pins
  double overlap_mm = 0;                 // template: the glue strips' width
  bool used_pins = false;                // template, pins: only the pins the design winds round
  std::optional<Length> hole_diameter;   // pins: a hole at each pin (DXF, SVG)
  bool numbers = false;                  // pins: each pin's number (DXF, SVG)
  bool guides = false;                   // pins: radial lines every 10 pins (DXF, SVG)
  std::optional<Length> board_diameter;  // pins: the board's edge (DXF, SVG)
  WindingOrder order = WindingOrder::kWalk;
  BudgetOptions budget;
  char axis = 'A';                              // gcode: the ring's rotary axis
  double feed = 3600;                           // gcode: degrees a minute
  std::string hook = "G1 Z-3 F600|G1 Z0 F600";  // gcode: the guide's move round a pin
  std::optional<VariationRange> vary;  // sheet: the one value stepped (none: the default mix)
  int columns = 6;                     // sheet: cells a row
  int cell_px = 160;                   // sheet: each drawing's width in pixels
  std::string site = "index.html";     // sheet: the web edition's page its HTML cells link to
  bool help = false;
  bool version = false;
};

}  // namespace twl::exporter
