// Drawing the threads on the true circle with cairo.
#include "export/physical_picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "export/cairo_output.h"
#include "export/file_metadata.h"
#include "export/thread_raster.h"
#include "export/true_circle.h"
#include "platform/ega_colors.h"

namespace twl::exporter {

namespace {

// Cairo's image surfaces hold at most 32767 pixels a side; a picture of more than this many
// bytes is refused before any memory is taken.
constexpr int kMaxPixelsPerSide = 32767;
// At four bytes a pixel this is 500 million pixels. It is a double so that the size can be
// compared without integer overflow.
constexpr double kMaxImageBytes = 2.0e9;

void SetColor(cairo_t* cr, std::uint32_t rgb) {
  // Splits 0xRRGGBB into cairo's channels from 0 to 1: 0x808080 gives 128 / 255, about 0.5, in
  // each.
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

// The sheet with its pins, in millimetre units on `cr`.
void DrawSheet(cairo_t* cr, const PictureOptions& options, const PictureLayout& layout) {
  SetColor(cr, options.white_background ? 0xFFFFFFu : 0x000000u);
  cairo_paint(cr);

  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  if (options.show_pins) {
    // At 0.3 of the spacing, neighbouring pins keep a gap of 0.4 of it: a 1 mm spacing gives a
    // radius of 0.3 mm. Above about 1.67 mm the limit of 0.5 mm takes over. PinSpacing is given
    // the diameter, not the radius.
    const double pin_radius = std::min(0.5, 0.3 * PinSpacing(2 * r));
    SetColor(cr, 0x808080u);
    for (int pin = 1; pin <= kPins; ++pin) {
      const Point p = PinPoint(pin, cx, cy, r);
      // Without a new sub-path cairo would join each circle to the one before with a straight
      // line. The pins form a single path, filled once after the loop.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y, pin_radius, 0, 2 * std::numbers::pi);
    }
    cairo_fill(cr);
  }
}

// The threads drawn into the PNG's pixels, `scale` pixels a millimetre, one after another in
// winding order, each over the ones before.
void RasteriseThreads(cairo_surface_t* surface, const std::vector<WalkedChord>& chords,
                      const PictureOptions& options, const PictureLayout& layout, double scale) {
  // Cairo may hold drawing back, so it must be flushed before the pixels are changed directly;
  // marking the surface dirty afterwards tells cairo that they changed.
  cairo_surface_flush(surface);
  const RgbImage image{
      cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
      cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  std::vector<Thread> threads;
  threads.reserve(chords.size());
  for (const WalkedChord& walked : chords) {
    const Point from = PinPoint(walked.chord.start_pin, cx, cy, r);
    const Point to = PinPoint(walked.chord.end_pin, cx, cy, r);
    // The rasteriser works in pixels and does not see the context's scale, so the points are
    // scaled here: at 300 dpi the scale is about 11.81, and 100 mm becomes about 1181 pixels. The
    // mask keeps the colour index from 0 to 15.
    threads.push_back(
        {from.x * scale, from.y * scale, to.x * scale, to.y * scale,
         EgaToRgb(options.colors[static_cast<std::size_t>(walked.chord.attribute & 15)])});
  }
  DrawThreads(image, threads, options.thread_width_mm * scale);
  cairo_surface_mark_dirty(surface);
}

// The design's words, with the circle's size and, for PNG, the resolution.
FileMetadata MetadataOf(const PictureOptions& options, const PictureLayout& layout) {
  FileMetadata metadata = options.metadata;
  const std::string circle =
      "628 pins on a circle of " + FormatLength(2 * layout.radius_mm, LengthUnit::kMillimetre);
  // The separator is added only after existing words, so an empty description does not begin with
  // "; ".
  metadata.description += (metadata.description.empty() ? "" : "; ") + circle;
  return metadata;
}

}  // namespace

void StrokeThreads(cairo_t* cr, const std::vector<WalkedChord>& chords,
                   const PictureOptions& options, const PictureLayout& layout) {
  const double cx = layout.centre_x_mm;
  const double cy = layout.centre_y_mm;
  const double r = layout.radius_mm;
  cairo_set_line_width(cr, options.thread_width_mm);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Chords that follow one another in one colour go into one stroke; a new colour is a new
  // stroke on top, so the layering is the winding order.
  std::size_t i = 0;
  // The outer loop takes the colour of a run and the inner one moves `i` past it, at least one
  // chord each time. Attributes 4, 4, 2, 4 make three strokes: the last 4 is not merged with the
  // first two, because it must lie over the 2.
  while (i < chords.size()) {
    const int attribute = chords[i].chord.attribute & 15;
    SetColor(cr, EgaToRgb(options.colors[static_cast<std::size_t>(attribute)]));
    for (; i < chords.size() && (chords[i].chord.attribute & 15) == attribute; ++i) {
      const Point from = PinPoint(chords[i].chord.start_pin, cx, cy, r);
      const Point to = PinPoint(chords[i].chord.end_pin, cx, cy, r);
      cairo_move_to(cr, from.x, from.y);
      cairo_line_to(cr, to.x, to.y);
    }
    cairo_stroke(cr);
  }
}

// Works out the sheet and circle in millimetres, and the pixel size for PNG. The first check that
// fails sets `error` and returns nothing; on success `error` is left as it was.
std::optional<PictureLayout> LayOutPicture(const PictureOptions& options, PictureFormat format,
                                           std::string& error) {
  // Written as a negated comparison so that NaN, for which every ordering test is false, is
  // refused too. The checks below do the same.
  if (!(options.margin_mm >= 0)) {
    error = "the margin must not be negative";
    return std::nullopt;
  }
  if (!(options.thread_width_mm > 0)) {
    error = "the thread width must be a positive length";
    return std::nullopt;
  }
  if (!(options.dpi > 0) || options.dpi > 10000) {
    error = "the resolution must be between 1 and 10000 dots per inch";
    return std::nullopt;
  }
  PictureLayout layout;
  double diameter = 0;
  if (options.page) {
    layout.width_mm = options.landscape ? options.page->height_mm : options.page->width_mm;
    layout.height_mm = options.landscape ? options.page->width_mm : options.page->height_mm;
    // The shorter side decides: a 210 x 297 mm page with a 10 mm margin has room for 190 mm in
    // either orientation. Without a given diameter the circle takes all of it.
    const double room = std::min(layout.width_mm, layout.height_mm) - 2 * options.margin_mm;
    diameter = options.diameter_mm.value_or(room);
    if (!(diameter > 0)) {
      error = "the margin leaves no room for the circle on " + std::string(options.page->name);
      return std::nullopt;
    }
    // The small slack keeps a diameter equal to the room from being refused over a rounding
    // difference.
    if (diameter > room + 1e-9) {
      error = "a circle of " + FormatLength(diameter, LengthUnit::kMillimetre) + " does not fit " +
              std::string(options.page->name) + " inside the margin (at most " +
              FormatLength(room, LengthUnit::kMillimetre) + ")";
      return std::nullopt;
    }
  } else {
    if (!options.diameter_mm) {
      error = "give the size: --diameter (such as 500mm, 50cm or 20in) or --page";
      return std::nullopt;
    }
    diameter = *options.diameter_mm;
    // Without a page the sheet is a square around the circle: 500 mm with a 10 mm margin gives 520
    // mm a side.
    layout.width_mm = layout.height_mm = diameter + 2 * options.margin_mm;
  }
  if (!(diameter > 0) || !std::isfinite(diameter)) {
    error = "the diameter must be a positive length";
    return std::nullopt;
  }
  layout.radius_mm = diameter / 2;
  layout.centre_x_mm = layout.width_mm / 2;
  layout.centre_y_mm = layout.height_mm / 2;
  if (format == PictureFormat::kPng) {
    // Rounded up so that a part pixel at the edge is kept: 100 mm at 300 dpi is 1181.1 and becomes
    // 1182. Taking off 1e-9 stops a size that should be whole, such as 254 mm giving 3000, from
    // gaining a pixel by rounding.
    const double width_px = std::ceil(layout.width_mm / kMillimetresPerInch * options.dpi - 1e-9);
    const double height_px = std::ceil(layout.height_mm / kMillimetresPerInch * options.dpi - 1e-9);
    // Compared as doubles, before the casts to int below, which could not hold a huge value. Both
    // limits matter: 23000 x 23000 pixels passes the side limit but needs about 2.1 GB.
    if (width_px > kMaxPixelsPerSide || height_px > kMaxPixelsPerSide ||
        width_px * height_px * 4 > kMaxImageBytes) {
      error = "a PNG of " + std::to_string(static_cast<long long>(width_px)) + " x " +
              std::to_string(static_cast<long long>(height_px)) +
              " pixels is too large (at most 32767 pixels a side and 2 GB); lower --dpi or use "
              "SVG or PDF";
      return std::nullopt;
    }
    // A tiny sheet can round to 0 pixels, so each side gets at least one.
    layout.width_px = std::max(1, static_cast<int>(width_px));
    layout.height_px = std::max(1, static_cast<int>(height_px));
  }
  return layout;
}

bool WritePicture(const std::vector<WalkedChord>& chords, const PictureOptions& options,
                  PictureFormat format, const std::string& path, std::string& error) {
  // The layout comes before the file is opened, so options that cannot be drawn create no
  // temporary file. After that, an early return leaves the removal to the destructor of `file`.
  const std::optional<PictureLayout> layout = LayOutPicture(options, format, error);
  if (!layout) return false;
  OutputFile file(path);
  if (!file.is_open()) {
    error = file.error();
    return false;
  }
  const double width_pt = layout->width_mm * kPointsPerMillimetre;
  const double height_pt = layout->height_mm * kPointsPerMillimetre;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
  std::string svg;
  const FileMetadata metadata = MetadataOf(options, *layout);
  // Device units per millimetre: points for PDF, pixels for PNG and 1 for SVG. Setting it on the
  // context lets the drawing code use millimetres for each format.
  double scale = kPointsPerMillimetre;
  switch (format) {
    case PictureFormat::kPng:
      surface.reset(
          cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout->width_px, layout->height_px));
      scale = options.dpi / kMillimetresPerInch;
      break;
    case PictureFormat::kSvg:
      // Cairo labels the document's numbers with the unit as they stand, so the SVG is made in
      // millimetres throughout: its user unit is 1 mm.
      // Into memory first, so that the title and description can go in before the file.
      surface.reset(cairo_svg_surface_create_for_stream(AppendToString, &svg, layout->width_mm,
                                                        layout->height_mm));
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
      scale = 1;
      break;
    case PictureFormat::kPdf:
      surface.reset(
          cairo_pdf_surface_create_for_stream(WriteToOutputFile, &file, width_pt, height_pt));
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                     metadata.title.c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT,
                                     metadata.description.c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
      break;
  }
  if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
  if (format != PictureFormat::kPng) {
    cairo_surface_set_fallback_resolution(surface.get(), options.dpi, options.dpi);
  }
  {
    // The context lives only in this block, so its hold on the surface ends before the pixels are
    // written or the surface is finished.
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    DrawSheet(cr.get(), options, *layout);
    if (format != PictureFormat::kPng) StrokeThreads(cr.get(), chords, options, *layout);
    if (!CairoOk(cairo_status(cr.get()), error)) return false;
  }
  // Cairo's exact coverage of thousands of long crossing strokes is most of a large PNG's
  // time; the threads' own rasteriser gives the same picture to the eye in a fraction of it.
  if (format == PictureFormat::kPng) {
    RasteriseThreads(surface.get(), chords, options, *layout, scale);
  }
  if (format == PictureFormat::kPng) {
    if (!WriteSurfacePng(surface.get(), file, error, PngMetadataOf(options.dpi, metadata)))
      return false;
  } else {
    // Finishing makes cairo send out the rest of the document, so `svg` is complete only after
    // this, and the status then also covers those last writes. The PDF has gone straight to
    // `file`.
    cairo_surface_finish(surface.get());
    if (!CairoOk(cairo_surface_status(surface.get()), error)) return false;
    if (format == PictureFormat::kSvg) {
      const std::string described = AddSvgMetadata(svg, metadata);
      file.Write(described.data(), described.size());
    }
  }
  // Released before Commit closes the stream, because the PDF surface writes through the address
  // of `file`.
  surface.reset();
  if (!file.Commit()) {
    error = file.error();
    return false;
  }
  return true;
}

}  // namespace twl::exporter
