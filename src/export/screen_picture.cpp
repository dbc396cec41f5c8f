// Drawing on the designer's screen and writing it as PNG.
#include "export/screen_picture.h"

#include "export/output_file.h"
#include "export/png_output.h"
#include "model/chord_drawing.h"
#include "model/pin_table.h"
#include "platform/frame_pixels.h"
#include "platform/frame_scaler.h"

namespace twl::exporter {

// Sets the graphics mode first, then draws the chords one by one in list order against a single
// pin table computed for the whole call.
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
  // Worked for the tall picture: rows 0, 1, 2 and 3 read screen rows 0, 1, 1 and 2, and row 479
  // reads 959 * 350 / 960 = 349, so the last screen row is reached but never passed. At 350 rows
  // the two numbers are the same.
  for (int y = 0; y < raster.height; ++y) {
    // The centre of an output row falls in this screen row.
    const int source_y = four_by_three ? (2 * y + 1) * kScreenHeight / (2 * kTallHeight) : y;
    for (int x = 0; x < raster.width; ++x) raster.attributes.push_back(screen.pixel(x, source_y));
  }
  return raster;
}

bool WriteScreenPng(const Screen& screen, const ColorValues& colors, bool four_by_three,
                    const std::string& path, std::string& error) {
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  AttributesToPixels(screen.pixels().data(), kScreenWidth, kScreenHeight, colors, PixelOrder::kArgb,
                     frame.data(), kScreenWidth * 4);
  // This stretch goes through the frame scaler on finished colours, unlike ScreenRaster, which
  // repeats rows of attributes. The row width stays kScreenWidth, which PackedRows relies on
  // below.
  if (four_by_three) frame = FourByThreeFrame(frame, kScreenWidth, ScaleMode::kSmooth);
  OutputFile file(path);
  if (!file.is_open()) {
    error = file.error();
    return false;
  }
  if (!WritePng(PackedRows(frame, kScreenWidth), {}, file, error)) return false;
  // Commit comes only after the whole PNG is written; each earlier failure returns without it.
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace twl::exporter
