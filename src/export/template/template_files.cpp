// The pin template's files with cairo: a PDF of every printed page, or an SVG a sheet.
#include "export/template/template_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "export/drawing/cairo_drawing.h"
#include "export/drawing/cairo_output.h"
#include "export/output/output_file.h"
#include "export/output/output_set.h"
#include "export/template/template_drawing.h"
#include "export/text/pdf_print_scaling.h"

namespace twl::exporter {

namespace {

// NAME.svg's stem and extension: ("NAME", ".svg").
std::pair<std::string, std::string> StemAndExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return {has_extension ? path.substr(0, dot) : path, has_extension ? path.substr(dot) : ""};
}

std::string PagePath(const std::string& path, const std::string& suffix) {
  const auto [stem, extension] = StemAndExtension(path);
  return stem + "-" + suffix + extension;
}

// A page file's number as the pages are numbered: "01" ... "99", "100", ...
std::string PageSuffix(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// The page files NAME-NN.svg numbered beyond `kept` that an earlier template to the same name
// left; only regular files named exactly as the pages are. A folder that cannot be looked
// through is a failure that names it.
Result<std::vector<std::string>> StalePages(const std::string& path, int kept) {
  namespace fs = std::filesystem;
  const auto [stem, extension] = StemAndExtension(path);
  const fs::path stem_path(stem);
  const std::string prefix = stem_path.filename().string() + "-";
  const fs::path folder = stem_path.has_parent_path() ? stem_path.parent_path() : fs::path(".");
  std::error_code error;
  std::vector<std::pair<int, std::string>> stale;  // the page's number and its file
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() + extension.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
      continue;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    const int number = std::stoi(digits);
    // An entry whose kind cannot be read is not known to be a page, and is left alone.
    std::error_code kind_error;
    if (number > kept && PageSuffix(number) == digits &&
        fs::is_regular_file(it->symlink_status(kind_error))) {
      stale.emplace_back(number, PagePath(path, digits));
    }
  }
  if (error) {
    return Failed("cannot look through " + folder.string() +
                  " for the pages an earlier template left: " + error.message());
  }
  std::sort(stale.begin(), stale.end());
  std::vector<std::string> files;
  for (const auto& [number, file] : stale) files.push_back(file);
  return files;
}

// Ends a written surface and completes its file, which waits beside its target to be put in
// place with the rest of the set.
Done FinishSurfaceFile(std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface, OutputFile& file) {
  cairo_surface_finish(surface.get());
  if (const Done finished = CairoOk(cairo_surface_status(surface.get())); !finished) {
    return finished;
  }
  surface.reset();
  return file.Finish();
}

// An SVG of one sheet into `file`, its user unit 1 mm, finished but not yet in place.
Done WriteSvgSheet(OutputFile& file, int sheet, const TemplateLayout& layout,
                   const TemplatePages& pages, const PinsByPage& pins,
                   const TemplateOptions& options, const SheetNumbering& numbering,
                   const std::string& warning) {
  if (!file.is_open()) return Failed(file.error());
  // Cairo labels the document's numbers with the unit as they stand: the SVG is made in
  // millimetres, its user unit 1 mm.
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_svg_surface_create_for_stream(
      WriteToOutputFile, &file, pages.page_width_mm, pages.page_height_mm));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
  if (const Done made = CairoOk(cairo_surface_status(surface.get())); !made) return made;
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    CairoDrawing drawing(cr.get());
    DrawTemplateSheet(drawing, sheet, layout, pages, pins, options, numbering, warning);
    if (const Done drawn = CairoOk(cairo_status(cr.get())); !drawn) return drawn;
  }
  return FinishSurfaceFile(std::move(surface), file);
}

// A PDF on its way into its file, its last part kept for the update that follows it.
struct PdfStream {
  OutputFile& file;
  std::string tail;
  std::size_t written = 0;
};

cairo_status_t WriteKeepingTail(void* closure, const unsigned char* data, unsigned int length) {
  auto* stream = static_cast<PdfStream*>(closure);
  stream->written += length;
  stream->tail.append(reinterpret_cast<const char*>(data), length);
  if (stream->tail.size() > 2 * kPdfTailBytes) {
    stream->tail.erase(0, stream->tail.size() - kPdfTailBytes);
  }
  return WriteToOutputFile(&stream->file, data, length);
}

// The PDF: the map of the sheets first when the template is tiled, then every printed page; it
// asks viewers to print at actual size, which cairo cannot say, by an update after cairo's end.
Done WritePdf(const OutputTarget& output, const TemplateLayout& layout, const TemplatePages& pages,
              const PinsByPage& pins, const TemplateOptions& options,
              const SheetNumbering& numbering, const std::string& warning) {
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  PdfStream stream{file, {}, 0};
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
      WriteKeepingTail, &stream, pages.page_width_mm * kPointsPerMillimetre,
      pages.page_height_mm * kPointsPerMillimetre));
  if (const Done made = CairoOk(cairo_surface_status(surface.get())); !made) return made;
  const std::string title =
      "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
  for (const int sheet : PrintedSheets(pages)) {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    CairoDrawing drawing(cr.get());
    drawing.Scale(kPointsPerMillimetre, kPointsPerMillimetre);
    DrawTemplateSheet(drawing, sheet, layout, pages, pins, options, numbering, warning);
    drawing.NewPage();
    if (const Done drawn = CairoOk(cairo_status(cr.get())); !drawn) return drawn;
  }
  cairo_surface_finish(surface.get());
  if (const Done finished = CairoOk(cairo_surface_status(surface.get())); !finished) {
    return finished;
  }
  surface.reset();
  const Result<std::string> update = PrintScalingUpdate(stream.tail, stream.written);
  if (!update) return update.failure();
  file.Write(update->data(), update->size());
  return file.Commit();
}

}  // namespace

Result<std::vector<std::string>> WriteTemplate(const TemplateOptions& options,
                                               TemplateFormat format, const OutputTarget& output) {
  const std::string& path = output.path;
  if (const Done makes = CheckTemplate(options); !makes) return makes.failure();
  const TemplateLayout layout = LayOutTemplate(options.diameter.mm);
  const TemplatePages pages = PaginateTemplate(layout, options);
  const PinsByPage pins(layout, pages);
  const std::string warning = SpacingWarning(options);
  const bool tiled = pages.count() > 1;
  if (format == TemplateFormat::kPdf) {
    const Done written =
        WritePdf(output, layout, pages, pins, options, PrintNumbering(pages), warning);
    if (!written) return written.failure();
    return std::vector<std::string>{path};
  }
  // SVG has no pages: a tiled template is a file a sheet, NAME-map.svg and NAME-01.svg on,
  // numbered among the printed pages. Every file is written in full beside its target, then all
  // are put in place together and the pages an earlier template left beyond them removed: a
  // failure or an ending signal leaves the old set as it was.
  const SheetNumbering numbering = PrintNumbering(pages);
  std::vector<std::unique_ptr<OutputFile>> files;
  for (int sheet = tiled ? -1 : 0; sheet < pages.count(); ++sheet) {
    if (sheet >= 0 && !pages.printed[static_cast<std::size_t>(sheet)]) continue;
    const std::string name =
        tiled ? PagePath(path, sheet < 0 ? "map" : PageSuffix(pages.Number(sheet))) : path;
    files.push_back(std::make_unique<OutputFile>(OutputTarget(name, output.timeout_ms)));
    const Done written =
        WriteSvgSheet(*files.back(), sheet, layout, pages, pins, options, numbering, warning);
    if (!written) return written.failure();
  }
  std::vector<std::string> stale;
  // The pages an earlier template left stand beside a file, not a device.
  if (tiled || !files.front()->temporary_path().empty()) {
    Result<std::vector<std::string>> found = StalePages(path, tiled ? pages.printed_count() : 0);
    if (!found) return found.failure();
    stale = std::move(*found);
  }
  if (const Done placed = PutInPlaceTogether(files, stale); !placed) return placed.failure();
  std::vector<std::string> written;
  for (const std::unique_ptr<OutputFile>& file : files) written.push_back(file->path());
  return written;
}

}  // namespace twl::exporter
