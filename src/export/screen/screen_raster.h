// The design on a 640 x 350 screen of the designer's own kind, drawn with its DrawLine and pin
// table, and the screen's attributes as a raster: the pixels TWL shows, before any palette.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "export/design/walked_chords.h"
#include "platform/machine/screen.h"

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

// Puts `screen` into the graphics mode (cleared, as the drawing clears it) and draws `chords`
// between the points of the pin table, as the drawing does.
void DrawOnScreen(Screen& screen, const std::vector<WalkedChord>& chords);

// The screen's attributes, 640 x 350, or 640 x 480 when `four_by_three` (each row of the
// taller picture repeats the nearest screen row): the spin's frames, whose pixels stay
// attributes so that each frame changes only the palette.
AttributeRaster ScreenRaster(const Screen& screen, bool four_by_three);

}  // namespace twl::exporter
