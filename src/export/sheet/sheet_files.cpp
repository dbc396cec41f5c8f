// The contact sheet as a file: PNG, SVG, PDF or an HTML page.
#include <cairo-pdf.h>

#include <memory>

#include "export/drawing/cairo_output.h"
#include "export/output/output_file.h"
#include "export/output/png_output.h"
#include "export/sheet/contact_sheet.h"
#include "export/text/base64_text.h"
#include "export/text/xml_text.h"
#include "model/share_address.h"

namespace twl::exporter {

namespace {

// SVG and PDF: a CSS pixel is 3/4 of a point.
constexpr double kPointsPerPixel = 0.75;

// Joins the codes in cell order with one blank between them, none before the first; the PNG's text
// entry and the PDF's keywords both carry this string.
std::string AllCodes(const std::vector<SheetCell>& cells) {
  std::string codes;
  for (const SheetCell& cell : cells) codes += (codes.empty() ? "" : " ") + cell.code;
  return codes;
}

// Starts from the entries the caller's words give and adds the codes after them.
PngMetadata SheetPngMetadata(const std::vector<SheetCell>& cells, const FileMetadata& words) {
  PngMetadata metadata = PngMetadataOf(0, words);
  // Every cell's code, in the order of the cells (row by row), one blank between codes.
  metadata.texts.push_back({"Design codes", AllCodes(cells)});
  return metadata;
}

// A cell's thumbnail as a PNG file's bytes, in base64.
Result<std::string> CellPngBase64(const SheetCell& cell, const SheetLayout& layout) {
  std::string bytes;
  // The encoder hands over its output in pieces, which are gathered in `bytes`. The row width
  // comes from the layout, so the cell's pixels must have been drawn at layout.cell_width.
  const bool encoded = EncodePng(PackedRows(cell.pixels, layout.cell_width), {},
                                 [&bytes](const std::uint8_t* data, std::size_t length) {
                                   bytes.append(reinterpret_cast<const char*>(data), length);
                                   return true;
                                 });
  if (!encoded) return Failed("cannot encode the drawing of " + cell.code + " as PNG");
  return Base64(bytes);
}

// Writes `text` as the file `output`; a text that could not be made fails it before any file.
Done WriteAll(const Result<std::string>& text, const OutputTarget& output) {
  // SVG and HTML are built whole in memory before this point, so a cell that cannot be encoded
  // ends the work while the output is still unopened.
  if (!text) return text.failure();
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  file.Write(text->data(), text->size());
  return file.Commit();
}

// Builds the whole picture as one string in the layout's pixel coordinates, with each drawing
// embedded as base64 PNG, so the SVG needs no other file. One cell that fails to encode fails the
// whole sheet.
Result<std::string> SheetSvg(const std::vector<SheetCell>& cells, const SheetLayout& layout,
                             const SheetOptions& options) {
  const std::string w = std::to_string(layout.width());
  const std::string h = std::to_string(layout.height());
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      w + "px\" height=\"" + h + "px\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  // The same dark ground as kPaper in the PNG, painted first so that the cells lie over it.
  svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#202020\"/>\n";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int index = static_cast<int>(i);
    const Result<std::string> png = CellPngBase64(cells[i], layout);
    if (!png) return png.failure();
    // The code is escaped for XML, while the base64 text goes in as it is, having no character
    // that XML reserves.
    svg += "<g class=\"cell\">\n<title>" + XmlText(cells[i].code) + "</title>\n<image x=\"" +
           std::to_string(layout.cell_x(index)) + "\" y=\"" + std::to_string(layout.cell_y(index)) +
           "\" width=\"" + std::to_string(layout.cell_width) + "\" height=\"" +
           std::to_string(layout.cell_height) + "\" href=\"data:image/png;base64," + *png +
           "\"/>\n";
    // Text is not wrapped by SVG itself, so each label line becomes a text element of its own at
    // the height the layout gives it.
    const std::vector<std::string> lines = CellLabel(cells[i], layout.line_chars);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      // The baseline sits 11 of the line's 14 pixels down, as the font's glyphs stand.
      svg += "<text x=\"" + std::to_string(layout.cell_x(index)) + "\" y=\"" +
             std::to_string(layout.label_y(index, static_cast<int>(line)) + 11) +
             "\" font-family=\"monospace\" font-size=\"13\" fill=\"#AAAAAA\">" +
             XmlText(lines[line]) + "</text>\n";
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  // The metadata is added to the finished text, after the closing tag is in place.
  return AddSvgMetadata(svg, options.metadata);
}

// Draws the sheet with cairo as a single page that streams into the output file. The inner block
// ends the surface's life before Commit, so nothing is still to be written when the file is
// committed.
Done WriteSheetPdf(const std::vector<SheetCell>& cells, const SheetLayout& layout,
                   const SheetOptions& options, const OutputTarget& output) {
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  {
    // The page size is in points: a sheet 1016 pixels wide becomes 762 points. `surface` is
    // declared before the context, so on an early return the context goes first.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_pdf_surface_create_for_stream(
        WriteToOutputFile, &file, layout.width() * kPointsPerPixel,
        layout.height() * kPointsPerPixel));
    // Cairo takes these strings as UTF-8, so the caller's title and description are made well
    // formed first.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   WellFormedUtf8(options.metadata.title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT,
                                   WellFormedUtf8(options.metadata.description).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_KEYWORDS,
                                   AllCodes(cells).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "twl-export");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // From here on coordinates are the layout's pixels, as in the SVG; the scale turns them into
    // points.
    cairo_scale(cr.get(), kPointsPerPixel, kPointsPerPixel);
    cairo_set_source_rgb(cr.get(), 0x20 / 255.0, 0x20 / 255.0, 0x20 / 255.0);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "monospace", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 13);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int index = static_cast<int>(i);
      // A copy, because cairo asks for writable memory and the cells are const. It is declared
      // before `image`, so it outlives the surface that points into it.
      std::vector<std::uint32_t> pixels = cells[i].pixels;
      // RGB24 keeps a pixel in 32 bits with the top byte unused, which matches 0xAARRGGBB with its
      // alpha ignored; the rows follow each other unpadded, hence a stride of four bytes a pixel.
      std::unique_ptr<cairo_surface_t, SurfaceDeleter> image(cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, layout.cell_width,
          layout.cell_height, layout.cell_width * 4));
      cairo_set_source_surface(cr.get(), image.get(), layout.cell_x(index), layout.cell_y(index));
      cairo_paint(cr.get());
      // Replaces the drawing as the source; without this the label would be painted with the image
      // instead of grey.
      cairo_set_source_rgb(cr.get(), 0xAA / 255.0, 0xAA / 255.0, 0xAA / 255.0);
      const std::vector<std::string> lines = CellLabel(cells[i], layout.line_chars);
      for (std::size_t line = 0; line < lines.size(); ++line) {
        // Cairo places text by its baseline, so the 11 pixels down from the line's top match the
        // SVG.
        cairo_move_to(cr.get(), layout.cell_x(index),
                      layout.label_y(index, static_cast<int>(line)) + 11);
        cairo_show_text(cr.get(), lines[line].c_str());
      }
    }
    // Cairo keeps the first error in the context and ignores later calls, so one check after the
    // loop covers the drawing of all cells.
    if (const Done drawn = CairoOk(cairo_status(cr.get())); !drawn) return drawn;
    // The context lets go of the surface before it is finished. Finishing writes out the rest of
    // the PDF, so errors of the stream may show only in the status read after it.
    cr.reset();
    cairo_surface_finish(surface.get());
    if (const Done finished = CairoOk(cairo_surface_status(surface.get())); !finished) {
      return finished;
    }
  }
  return file.Commit();
}

// The address a cell links to: the web edition's page with the design and the palette.
std::string CellLink(const std::string& site, const std::string& code, int palette) {
  return ShareAddress(site, code, palette);
}

// A cell's facts as the HTML cell shows them: "<span>303.85 m, 420 pins</span><br>".
std::string FactsHtml(const SheetCell& cell) {
  std::string facts;
  for (const std::string& piece : cell.facts) facts += (facts.empty() ? "" : ", ") + piece;
  return facts.empty() ? "" : "<span class=\"facts\">" + XmlText(facts) + "</span><br>";
}

// Makes one page with its styles and pictures inside. It takes the columns and the drawing's size
// from the layout but leaves the label lines to the browser, whose overflow-wrap rule breaks long
// codes, so CellLabel is not used here.
Result<std::string> SheetHtml(const std::vector<SheetCell>& cells, const SheetLayout& layout,
                              const SheetOptions& options) {
  const std::string w = std::to_string(layout.cell_width);
  const std::string h = std::to_string(layout.cell_height);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"twl-export\">\n<title>" +
      XmlText(options.metadata.title) + "</title>\n<meta name=\"description\" content=\"" +
      XmlText(options.metadata.description) +
      "\">\n<style>\n"
      "body { background: #202020; color: #aaa; font-family: monospace; margin: 8px; }\n"
      ".sheet { display: grid; grid-template-columns: repeat(" +
      std::to_string(layout.columns) + ", " + w +
      "px); gap: 8px; }\n"
      ".cell { color: inherit; text-decoration: none; overflow-wrap: anywhere; }\n"
      ".cell img { display: block; width: " +
      w + "px; height: " + h +
      "px; }\n"
      ".cell:hover, .cell:focus { color: #fff; }\n"
      "</style>\n</head>\n<body>\n<div class=\"sheet\">\n";
  for (const SheetCell& cell : cells) {
    // Escaped once for the three places that show or carry it; the link below starts from the raw
    // code instead, and the finished address is then escaped as an attribute.
    const std::string code = XmlText(cell.code);
    const Result<std::string> png = CellPngBase64(cell, layout);
    if (!png) return png.failure();
    html += "<a class=\"cell\" href=\"" +
            XmlText(CellLink(options.site, cell.code, options.palette)) + "\" data-code=\"" + code +
            "\"><img width=\"" + w + "\" height=\"" + h + "\" alt=\"" + code +
            "\" src=\"data:image/png;base64," + *png + "\">" +
            (cell.caption.empty() ? "" : "<span>" + XmlText(cell.caption) + "</span><br>") +
            FactsHtml(cell) + "<span>" + code + "</span></a>\n";
  }
  html += "</div>\n</body>\n</html>\n";
  return html;
}

}  // namespace

Done WriteSheet(const std::vector<SheetCell>& cells, const SheetOptions& options,
                SheetFormat format, const OutputTarget& output) {
  // One layout serves all four formats, so they agree on columns and cell size.
  const SheetLayout layout = LayOutSheet(cells, options);
  switch (format) {
    case SheetFormat::kPng: {
      OutputFile file(output);
      if (!file.is_open()) return Failed(file.error());
      const std::vector<std::uint32_t> pixels = SheetPixels(cells, layout);
      // The codes travel in the PNG's text entries as well as in the drawn labels, so they can be
      // read back without reading the picture.
      const Done written = WritePng(PackedRows(pixels, layout.width()),
                                    SheetPngMetadata(cells, options.metadata), file);
      if (!written) return written;
      return file.Commit();
    }
    case SheetFormat::kSvg:
      return WriteAll(SheetSvg(cells, layout, options), output);
    case SheetFormat::kPdf:
      return WriteSheetPdf(cells, layout, options, output);
    case SheetFormat::kHtml:
      return WriteAll(SheetHtml(cells, layout, options), output);
  }
  // Reached only by a value outside the enumeration, as each named format returns above.
  return Failed("no such sheet format");
}

}  // namespace twl::exporter
