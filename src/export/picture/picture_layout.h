// The design at a physical size without its drawing: where the circle stands on the sheet
// (and, for PNG, how many pixels the sheet takes), the threads of a raster picture and its
// pixels, and what the file says about itself. The same rules make twl-export's pictures and
// the web page's, which has no cairo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/design/walked_chords.h"
#include "export/picture/thread_raster.h"
#include "export/screen/screen_raster.h"
#include "export/text/file_metadata.h"
#include "numbers/result.h"

namespace twl::exporter {

enum class PictureFormat { kPng, kSvg, kPdf };

struct PictureOptions {
  std::optional<double> diameter_mm;  // the pin circle; none: as large as the page allows
  std::optional<PaperSize> page;      // none: a square sheet around the circle
  bool landscape = false;
  double margin_mm = 10;  // round the circle, or from the page edges
  double dpi = 300;       // PNG pixels per inch (and any fallback raster of PDF and SVG)
  double thread_width_mm = 0.3;
  bool white_background = false;
  bool show_pins = false;
  ColorValues colors{};   // the palette's colour value for each attribute
  FileMetadata metadata;  // the design's title and words; the circle's size is added to them
};

// Where the circle stands on the sheet, in millimetres from the top left corner.
struct PictureLayout {
  double width_mm = 0;
  double height_mm = 0;
  double centre_x_mm = 0;
  double centre_y_mm = 0;
  double radius_mm = 0;
  int width_px = 0;  // PNG only
  int height_px = 0;
};

// The sheet and circle for `options` in `format`; a failure that says why when the sizes are
// impossible (no positive size, a circle larger than the page, a PNG too large to hold).
Result<PictureLayout> LayOutPicture(const PictureOptions& options, PictureFormat format);

// The threads of `chords` for a raster picture, `scale` pixels a millimetre, in winding order.
std::vector<Thread> PictureThreads(const std::vector<WalkedChord>& chords,
                                   const PictureOptions& options, const PictureLayout& layout,
                                   double scale);

// The PNG picture's pixels (0x00RRGGBB, `layout.width_px` a row) without cairo: the sheet's
// colour, then the threads drawn by the export's own rasteriser. Without pins this is the
// picture twl-export writes, pixel for pixel; pins are drawn as discs by the same rasteriser.
std::vector<std::uint32_t> PicturePixels(const std::vector<WalkedChord>& chords,
                                         const PictureOptions& options,
                                         const PictureLayout& layout);

// The design's words, with the circle's size.
FileMetadata PictureMetadataOf(const PictureOptions& options, const PictureLayout& layout);

}  // namespace twl::exporter
