// Laying out a physical picture, and its raster drawn without cairo.
#include "export/picture/picture_layout.h"

#include <algorithm>
#include <cmath>

#include "export/design/true_circle.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// Cairo's image surfaces hold at most 32767 pixels a side; a picture of more than this many
// bytes is refused before any memory is taken.
constexpr int kMaxPixelsPerSide = 32767;
// Tighter than the side limit for big squares: at 4 bytes a pixel 22360 x 22360 still passes,
// while 22361 x 22361 is just over.
constexpr double kMaxImageBytes = 2.0e9;

}  // namespace

Result<PictureLayout> LayOutPicture(const PictureOptions& options, PictureFormat format) {
  // Written as a negated comparison, here and below, so that NaN is refused too: every comparison
  // with NaN is false.
  if (!(options.margin_mm >= 0)) {
    return Failed("the margin must not be negative");
  }
  if (!(options.thread_width_mm > 0)) {
    return Failed("the thread width must be a positive length");
  }
  if (!(options.dpi > 0) || options.dpi > 10000) {
    return Failed("the resolution must be between 1 and 10000 dots per inch");
  }
  PictureLayout layout;
  double diameter = 0;
  if (options.page) {
    layout.width_mm = options.landscape ? options.page->height_mm : options.page->width_mm;
    layout.height_mm = options.landscape ? options.page->width_mm : options.page->height_mm;
    // The shorter side decides, whichever way the page is turned: 210 x 297 mm with a 10 mm margin
    // leaves 190 mm. A wide margin can make this zero or negative.
    const double room = std::min(layout.width_mm, layout.height_mm) - 2 * options.margin_mm;
    diameter = options.diameter_mm.value_or(room);
    if (!(diameter > 0)) {
      return Failed("the margin leaves no room for the circle on " +
                    std::string(options.page->name));
    }
    // The small allowance lets through a diameter equal to the room that differs only by
    // floating-point rounding.
    if (diameter > room + 1e-9) {
      return Failed("a circle of " + FormatLength(diameter, LengthUnit::kMillimetre) +
                    " does not fit " + std::string(options.page->name) +
                    " inside the margin (at most " + FormatLength(room, LengthUnit::kMillimetre) +
                    ")");
    }
  } else {
    if (!options.diameter_mm) {
      return Failed("give the size: --diameter (such as 500mm, 50cm or 20in) or --page");
    }
    diameter = *options.diameter_mm;
    // Without a page the margin is added on both sides: a 500 mm circle with a 10 mm margin makes
    // a 520 mm square.
    layout.width_mm = layout.height_mm = diameter + 2 * options.margin_mm;
  }
  // Needed for the branch without a page, where the diameter has not been checked yet; an infinite
  // one would pass the test for being positive.
  if (!(diameter > 0) || !std::isfinite(diameter)) {
    return Failed("the diameter must be a positive length");
  }
  layout.radius_mm = diameter / 2;
  layout.centre_x_mm = layout.width_mm / 2;
  layout.centre_y_mm = layout.height_mm / 2;
  if (format == PictureFormat::kPng) {
    // Rounds up so that the sheet's last partial pixel is kept. The 1e-9 stops rounding noise from
    // adding a pixel: 254 mm at 300 dpi is exactly 3000 pixels, and a result a hair above that
    // must not become 3001.
    const double width_px = std::ceil(layout.width_mm / kMillimetresPerInch * options.dpi - 1e-9);
    const double height_px = std::ceil(layout.height_mm / kMillimetresPerInch * options.dpi - 1e-9);
    // Compared as doubles, before the casts below, since converting a double beyond the range of
    // int is undefined.
    if (width_px > kMaxPixelsPerSide || height_px > kMaxPixelsPerSide ||
        width_px * height_px * 4 > kMaxImageBytes) {
      return Failed(
          "a PNG of " + std::to_string(static_cast<long long>(width_px)) + " x " +
          std::to_string(static_cast<long long>(height_px)) +
          " pixels is too large (at most 32767 pixels a side and 2 GB); lower --dpi or use "
          "SVG or PDF");
    }
    // A vanishingly small sheet can round to 0 pixels after the subtraction above, so each side is
    // held to at least 1.
    layout.width_px = std::max(1, static_cast<int>(width_px));
    layout.height_px = std::max(1, static_cast<int>(height_px));
  }
  return layout;
}

// Gives one thread a chord, in the same order, because DrawThreads lets later threads cover
// earlier ones. Pins are placed in millimetres and only then scaled, so `scale` has to match the
// resolution that `layout` got its pixel size from.
std::vector<Thread> PictureThreads(const std::vector<WalkedChord>& chords,
                                   const PictureOptions& options, const PictureLayout& layout,
                                   double scale) {
  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  std::vector<Thread> threads;
  threads.reserve(chords.size());
  for (const WalkedChord& walked : chords) {
    const Point from = PinPoint(walked.chord.start_pin, cx, cy, r);
    const Point to = PinPoint(walked.chord.end_pin, cx, cy, r);
    threads.push_back(
        {from.x * scale, from.y * scale, to.x * scale, to.y * scale,
         EgaToRgb(options.colors[static_cast<std::size_t>(walked.chord.attribute & 15)])});
  }
  return threads;
}

std::vector<std::uint32_t> PicturePixels(const std::vector<WalkedChord>& chords,
                                         const PictureOptions& options,
                                         const PictureLayout& layout) {
  // The layout must have been made for kPng; in the other formats its pixel sizes stay 0 and this
  // buffer is empty.
  std::vector<std::uint32_t> pixels(
      static_cast<std::size_t>(layout.width_px) * static_cast<std::size_t>(layout.height_px),
      options.white_background ? 0xFFFFFFu : 0x000000u);
  // The image is a view of `pixels`, not a copy, so the drawing below lands in the returned
  // vector. Rows are packed without padding, hence a stride of 4 bytes times the width.
  const RgbImage image{reinterpret_cast<std::uint8_t*>(pixels.data()), layout.width_px,
                       layout.height_px, layout.width_px * 4};
  const double scale = options.dpi / kMillimetresPerInch;
  if (options.show_pins) {
    // The same radius rule as in DrawPictureSheet; change both together or the raster and vector
    // pins will differ.
    const double pin_radius = std::min(0.5, 0.3 * PinSpacing(2 * layout.radius_mm));
    std::vector<Thread> pins;
    for (int pin = 1; pin <= kPins; ++pin) {
      const Point p = PinPoint(pin, layout.centre_x_mm, layout.centre_y_mm, layout.radius_mm);
      // Start and end coincide, so the thread has length 0 and only its round caps remain: a disc
      // as wide as the thread, which is why twice the radius is passed as width.
      pins.push_back({p.x * scale, p.y * scale, p.x * scale, p.y * scale, 0x808080u});
    }
    DrawThreads(image, pins, 2 * pin_radius * scale);
  }
  DrawThreads(image, PictureThreads(chords, options, layout, scale),
              options.thread_width_mm * scale);
  return pixels;
}

FileMetadata PictureMetadataOf(const PictureOptions& options, const PictureLayout& layout) {
  FileMetadata metadata = options.metadata;
  const std::string circle =
      "628 pins on a circle of " + FormatLength(2 * layout.radius_mm, LengthUnit::kMillimetre);
  // Appends to a copy, leaving the options as they were. A description "Rose" becomes "Rose; 628
  // pins on a circle of ...", and an empty one gets no separator.
  metadata.description += (metadata.description.empty() ? "" : "; ") + circle;
  return metadata;
}

}  // namespace twl::exporter
