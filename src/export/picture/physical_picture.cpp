// The picture's files with cairo: its sheet and threads drawn on cairo's surfaces.
#include "export/picture/physical_picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>
#include <memory>

#include "export/drawing/cairo_drawing.h"
#include "export/drawing/cairo_output.h"
#include "export/picture/picture_drawing.h"
#include "export/picture/thread_raster.h"
#include "export/text/file_metadata.h"
#include "export/text/xml_text.h"

namespace twl::exporter {

namespace {

// The threads drawn into the PNG's pixels, `scale` pixels a millimetre, one after another in
// winding order, each over the ones before.
void RasteriseThreads(cairo_surface_t* surface, const std::vector<WalkedChord>& chords,
                      const PictureOptions& options, const PictureLayout& layout, double scale) {
  cairo_surface_flush(surface);
  const RgbImage image{
      cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
      cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
  DrawThreads(image, PictureThreads(chords, options, layout, scale),
              options.thread_width_mm * scale);
  cairo_surface_mark_dirty(surface);
}

}  // namespace

Done WritePicture(const std::vector<WalkedChord>& chords, const PictureOptions& options,
                  PictureFormat format, const OutputTarget& output) {
  const Result<PictureLayout> layout = LayOutPicture(options, format);
  if (!layout) return layout.failure();
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  const double width_pt = layout->width_mm * kPointsPerMillimetre;
  const double height_pt = layout->height_mm * kPointsPerMillimetre;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
  std::string svg;
  const FileMetadata metadata = PictureMetadataOf(options, *layout);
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
                                     WellFormedUtf8(metadata.title).c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT,
                                     WellFormedUtf8(metadata.description).c_str());
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
      break;
  }
  if (const Done made = CairoOk(cairo_surface_status(surface.get())); !made) return made;
  if (format != PictureFormat::kPng) {
    cairo_surface_set_fallback_resolution(surface.get(), options.dpi, options.dpi);
  }
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    CairoDrawing drawing(cr.get());
    drawing.Scale(scale, scale);
    DrawPictureSheet(drawing, options, *layout);
    if (format != PictureFormat::kPng) StrokeThreads(drawing, chords, options, *layout);
    if (const Done drawn = CairoOk(cairo_status(cr.get())); !drawn) return drawn;
  }
  // Cairo's exact coverage of thousands of long crossing strokes is most of a large PNG's
  // time; the threads' own rasteriser gives the same picture to the eye in a fraction of it.
  if (format == PictureFormat::kPng) {
    RasteriseThreads(surface.get(), chords, options, *layout, scale);
  }
  if (format == PictureFormat::kPng) {
    const Done written = WriteSurfacePng(surface.get(), file, PngMetadataOf(options.dpi, metadata));
    if (!written) return written;
  } else {
    cairo_surface_finish(surface.get());
    if (const Done finished = CairoOk(cairo_surface_status(surface.get())); !finished) {
      return finished;
    }
    if (format == PictureFormat::kSvg) {
      const std::string described = AddSvgMetadata(svg, metadata);
      file.Write(described.data(), described.size());
    }
  }
  surface.reset();
  return file.Commit();
}

}  // namespace twl::exporter
