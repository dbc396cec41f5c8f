// The screen-exact picture: the design drawn on the designer's own 640 x 350 screen with its
// DrawLine and pin table, so every pixel is the one TWL shows, seen through a chosen palette,
// optionally stretched to 4:3 as the monitor showed it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "export/design_source.h"
#include "export/walked_chords.h"

namespace twl::exporter {

// Attributes 0..15 of each pixel, row by row.
struct AttributeRaster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> attributes;
  std::uint8_t at(int x, int y) const {
    return attributes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
  }
};

using ColorValues = std::array<std::uint8_t, 16>;  // an EGA colour value for each attribute

// Clears the designer's screen, puts palette `palette` (1..3) in force as its menu does, and
// draws `chords` with the machine's DrawLine between pin-table points, as the drawing does.
void DrawOnScreen(DesignerState& state, const std::vector<WalkedChord>& chords, int palette);

// The screen's attributes, 640 x 350, or 640 x 480 when `four_by_three` (each row of the
// taller picture repeats the nearest screen row, as a 4:3 monitor spreads the 350 lines).
AttributeRaster ScreenRaster(const Screen& screen, bool four_by_three);

// Writes `raster` through `colors` as a PNG file; false with `error` set when it fails.
bool WriteRasterPng(const AttributeRaster& raster, const ColorValues& colors,
                    const std::string& path, std::string& error);

}  // namespace twl::exporter
