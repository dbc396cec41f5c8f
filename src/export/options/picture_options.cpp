// A picture's options from the command line's.
#include "export/options/picture_options.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/palette_table.h"

namespace twl::exporter {

// Carries the export options over into a fresh PictureOptions, with the palette's table values
// narrowed to one byte each as its colours and the design's title and words as metadata.
ColorValues PaletteColors(int palette) {
  ColorValues colors{};
  const auto& values = PaletteValues(palette);
  for (std::size_t a = 0; a < colors.size(); ++a) colors[a] = static_cast<std::uint8_t>(values[a]);
  return colors;
}

PictureOptions PictureOptionsOf(const ExportOptions& options, const DesignTitle& title) {
  PictureOptions picture;
  // Without a diameter the picture keeps the one PictureOptions starts with.
  if (options.diameter) picture.diameter_mm = options.diameter->mm;
  picture.page = options.page;
  picture.landscape = options.landscape;
  picture.margin_mm = options.margin_mm;
  picture.dpi = options.dpi;
  picture.thread_width_mm = options.thread_width_mm;
  picture.white_background = options.white_background;
  picture.show_pins = options.show_pins;
  picture.colors = PaletteColors(options.palette);
  // The brackets come only with a code: name "Star" and code "A1" give "TWL design Star (A1)", no
  // code gives "TWL design Star".
  picture.metadata.title =
      "TWL design " + title.name + (title.code.empty() ? "" : " (" + title.code + ")");
  picture.metadata.description = title.description +
                                 (title.code.empty() ? "" : "; design code " + title.code) +
                                 "; palette " + std::to_string(options.palette);
  return picture;
}

}  // namespace twl::exporter
