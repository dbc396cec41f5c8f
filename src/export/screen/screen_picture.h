// The screen-exact picture: the design drawn on a 640 x 350 screen of the designer's own kind
// with its DrawLine and pin table, so every pixel is the one TWL shows, seen through a chosen
// palette, optionally stretched to 4:3 as the monitor showed it.
#pragma once

#include <string>

#include "export/output/output_file.h"
#include "export/screen/screen_raster.h"
#include "numbers/result.h"

namespace twl::exporter {

// Writes the screen through `colors` as a PNG file, 640 x 350, or at the monitor's 4:3
// (640 x 480) when `four_by_three`, scaled smoothly as the window's 4:3 screen print is.
Done WriteScreenPng(const Screen& screen, const ColorValues& colors, bool four_by_three,
                    const OutputTarget& output);

}  // namespace twl::exporter
