// Drawing on the designer's screen and writing it as PNG through cairo.
#include "export/screen_picture.h"

#include <memory>

#include "export/cairo_output.h"
#include "model/chord_drawing.h"
#include "model/pin_table.h"
#include "platform/ega_colors.h"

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

bool WriteRasterPng(const AttributeRaster& raster, const ColorValues& colors,
                    const std::string& path, std::string& error) {
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, raster.width, raster.height));
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  std::uint32_t rgb[16];
  for (std::size_t a = 0; a < 16; ++a) rgb[a] = EgaToRgb(colors[a]);
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < raster.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < raster.width; ++x) row[x] = rgb[raster.at(x, y) & 15];
  }
  cairo_surface_mark_dirty(surface.get());
  OutputFile file(path);
  if (!file.is_open()) {
    error = file.error();
    return false;
  }
  if (!WriteSurfacePng(surface.get(), file, error)) return false;
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace twl::exporter
