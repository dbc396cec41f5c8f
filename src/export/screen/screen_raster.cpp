// Drawing on the designer's screen and reading its attributes back.
#include "export/screen/screen_raster.h"

#include "model/chord_drawing.h"
#include "model/pin_table.h"

namespace twl::exporter {

void DrawOnScreen(Screen& screen, const std::vector<WalkedChord>& chords) {
  screen.SetMode(DisplayMode::kGraphics);
  const PinCoordinates pins = ComputePinTable();
  for (const WalkedChord& walked : chords) DrawChord(screen, pins, walked.chord);
}

AttributeRaster ScreenRaster(const Screen& screen, bool four_by_three) {
  constexpr int kTallHeight = 480;
  AttributeRaster raster{kScreenWidth, four_by_three ? kTallHeight : kScreenHeight, {}};
  raster.attributes.reserve(static_cast<std::size_t>(raster.width) *
                            static_cast<std::size_t>(raster.height));
  for (int y = 0; y < raster.height; ++y) {
    // The centre of an output row falls in this screen row.
    const int source_y = four_by_three ? (2 * y + 1) * kScreenHeight / (2 * kTallHeight) : y;
    for (int x = 0; x < raster.width; ++x) raster.attributes.push_back(screen.pixel(x, source_y));
  }
  return raster;
}

}  // namespace twl::exporter
