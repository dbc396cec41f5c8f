// The page's makers of what natively needs cairo or libpng: a picture's PNG as pixels and
// chunks for the browser to encode, its SVG and the pin template drawn by the export's drawing
// on the SVG writer (the template as one HTML document of its pages, to print from the
// browser); what the page does not offer is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/makers/makers.h"
#include "export/options/picture_options.h"
#include "export/options/template_options.h"
#include "export/picture/picture_layout.h"
#include "export/picture/picture_svg.h"
#include "export/picture/plotter_svg.h"
#include "export/template/template_document.h"
#include "export/text/png_chunks.h"

namespace twl::exporter {

namespace {

Result<Made> NotInThePage(const ExportJob& job) {
  return Failed(std::string(job.command) + " as " + std::string(FormatOf(job.options.format).name) +
                " is not made in the page");
}

}  // namespace

Result<Made> MakePicturePng(const ExportJob& job) {
  const PictureOptions picture = PictureOptionsOf(job.options, TitleOf(job.design));
  const Result<PictureLayout> layout = LayOutPicture(picture, PictureFormat::kPng);
  if (!layout) return layout.failure();
  PagePicture made;
  // 0x00RRGGBB into the bytes R, G, B, A (the module's memory is little-endian), in place.
  made.pixels = PicturePixels(job.chords, picture, *layout);
  for (std::uint32_t& pixel : made.pixels) {
    pixel = 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
  }
  made.chunks = PngMetadataChunks(PngMetadataOf(picture.dpi, PictureMetadataOf(picture, *layout)));
  made.width = layout->width_px;
  made.height = layout->height_px;
  Made picture_made;
  picture_made.picture = std::move(made);
  return picture_made;
}

Result<Made> MakePictureSvg(const ExportJob& job) {
  const PictureOptions picture = PictureOptionsOf(job.options, TitleOf(job.design));
  Result<std::string> svg =
      job.options.plotter ? PlotterSvg(job.chords, picture) : PictureSvg(job.chords, picture);
  if (!svg) return svg.failure();
  return FileOf(std::move(*svg));
}

// The page's template is its print document, whatever the format.
Result<Made> MakeTemplateSvg(const ExportJob& job) {
  const TemplateOptions options = TemplateOptionsOf(job.options, job.used_pins);
  if (const Done board = CheckTemplateBoard(job, options); !board) return board.failure();
  Result<std::string> document = TemplatePrintDocument(options);
  if (!document) return document.failure();
  return FileOf(std::move(*document));
}

Result<Made> MakeTemplatePdf(const ExportJob& job) {
  return MakeTemplateSvg(job);
}

Result<Made> MakeScreenPng(const ExportJob& job) {
  return NotInThePage(job);
}
Result<Made> MakePicturePdf(const ExportJob& job) {
  return NotInThePage(job);
}
Result<Made> MakeSheetPng(const ExportJob& job) {
  return NotInThePage(job);
}
Result<Made> MakeSheetSvg(const ExportJob& job) {
  return NotInThePage(job);
}
Result<Made> MakeSheetPdf(const ExportJob& job) {
  return NotInThePage(job);
}
Result<Made> MakeSheetHtml(const ExportJob& job) {
  return NotInThePage(job);
}

}  // namespace twl::exporter
