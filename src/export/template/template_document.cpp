// Writing the pin template's print document.
#include "export/template/template_document.h"

#include <cstdio>

#include "export/drawing/svg_drawing.h"
#include "export/template/template_drawing.h"
#include "export/template/template_page_parts.h"

namespace twl::exporter {

namespace {

// Turns template options into one HTML page whose inline SVGs print at true size. TemplateSvgPages
// checks the options, lays out and paginates the template, then draws each printed sheet through
// one SvgDrawing; TemplatePrintDocument wraps those strings in markup and a style sheet. The page
// size in the CSS and the size of the SVGs both come from PaginateTemplate, which ties the printed
// scale to the drawing.
std::string Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4gmm", mm);
  return text;
}

// "A4 paper, portrait (210 x 297 mm)", or "a sheet of 168 x 168 mm" for a sheet of its own size.
std::string PaperWords(const TemplateOptions& options, const TemplatePages& pages) {
  char size[64];
  std::snprintf(size, sizeof size, "%.4g x %.4g mm", pages.page_width_mm, pages.page_height_mm);
  if (!options.paper) return std::string("paper of at least ") + size;
  // A square sheet counts as portrait, since only a width greater than the height gives landscape.
  const bool landscape = pages.page_width_mm > pages.page_height_mm;
  return std::string(options.paper->name) + " paper, " + (landscape ? "landscape" : "portrait") +
         " (" + size + ")";
}

}  // namespace

Result<std::vector<std::string>> TemplateSvgPages(const TemplateOptions& options) {
  // The check comes first because the layout and pagination below have no way to report a failure.
  if (const Done makes = CheckTemplate(options); !makes) return makes.failure();
  const TemplateLayout layout = LayOutTemplate(options.diameter.mm);
  const TemplatePages pages = PaginateTemplate(layout, options);
  const PinsByPage pins(layout, pages);
  const std::string warning = SpacingWarning(options);
  const SheetNumbering numbering = PrintNumbering(pages);
  SvgDrawing drawing(pages.page_width_mm, pages.page_height_mm);
  // Starts with -1, the map, when the grid has more than one cell; cells without a print flag are
  // skipped.
  for (const int sheet : PrintedSheets(pages)) {
    DrawTemplateSheet(drawing, sheet, layout, pages, pins, options, numbering, warning);
    drawing.NewPage();
  }
  return drawing.Pages();
}

Result<std::string> TemplatePrintDocument(const TemplateOptions& options) {
  const Result<std::vector<std::string>> sheets = TemplateSvgPages(options);
  if (!sheets) return sheets.failure();
  // Worked out again because TemplateSvgPages returns only the drawings; the options must be the
  // same ones, or the CSS size would not match the SVGs.
  const TemplatePages pages = PaginateTemplate(LayOutTemplate(options.diameter.mm), options);
  const std::string width = Millimetres(pages.page_width_mm);
  const std::string height = Millimetres(pages.page_height_mm);
  const std::string title =
      "TWL pin template " + FormatLength(options.diameter.mm, options.diameter.unit);
  // Counts the map too: a tiled template with 4 printed cells gives 5 pages here, though its
  // sheets are numbered out of 4.
  const std::size_t count = sheets->size();
  // The break rule matches only an SVG that follows another, so no blank page precedes the first.
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      title +
      "</title>\n<style>\n"
      "@page { size: " +
      width + " " + height +
      "; margin: 0 }\n"
      "html, body { margin: 0; padding: 0 }\n"
      "body > svg { display: block; width: " +
      width + "; height: " + height +
      "; overflow: hidden; background: #fff }\n"
      "body > svg + svg { break-before: page }\n"
      "@media screen {\n"
      "  body { background: #777; font: 16px/1.4 sans-serif }\n"
      "  body > svg { margin: 0 auto 8mm; box-shadow: 0 2px 8px #0008 }\n"
      "  .print-note { max-width: 48em; margin: 0 auto; padding: 1em; color: #fff }\n"
      "  .print-note button { font: inherit; padding: 0.4em 1.2em; margin-top: 0.5em }\n"
      "}\n"
      "@media print { .print-note { display: none } }\n"
      "</style>\n</head>\n<body>\n"
      "<div class=\"print-note\"><p>" +
      title + ": " + std::to_string(count) + (count == 1 ? " page" : " pages") + " of " +
      PaperWords(options, pages) +
      ". Print at 100 % scale (&ldquo;Actual size&rdquo;, not &ldquo;Fit to page&rdquo;), "
      "without margins or headers, and check the scale bar on the printed page with a "
      "ruler.</p>\n<button type=\"button\" onclick=\"window.print()\">Print</button></div>\n";
  // Each sheet goes in as a direct child of body, one after another, because the selectors above
  // depend on it.
  for (const std::string& sheet : *sheets) html += sheet + "\n";
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace twl::exporter
