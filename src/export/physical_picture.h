// The design at a physical size: its chords as threads of a given width between the pins of the
// true circle (628 pins equally spaced, pin 1 at the top, clockwise), in the palette's colours,
// as PNG at a given resolution or as SVG or PDF.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "export/file_metadata.h"
#include "export/lengths.h"
#include "export/screen_picture.h"
#include "export/walked_chords.h"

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

// The sheet and circle for `options` in `format`; nothing with `error` set when the sizes are
// impossible (no positive size, a circle larger than the page, a PNG too large to hold).
std::optional<PictureLayout> LayOutPicture(const PictureOptions& options, PictureFormat format,
                                           std::string& error);

// The threads as cairo strokes, in millimetre units on `cr` (SVG and PDF): chords that follow
// one another in one colour go into one stroke, a new colour is a new stroke on top.
void StrokeThreads(cairo_t* cr, const std::vector<WalkedChord>& chords,
                   const PictureOptions& options, const PictureLayout& layout);

// Draws `chords` in walk order (a later thread lies over an earlier one) and writes the file.
bool WritePicture(const std::vector<WalkedChord>& chords, const PictureOptions& options,
                  PictureFormat format, const std::string& path, std::string& error);

}  // namespace twl::exporter
