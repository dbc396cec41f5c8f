// The pin template's sheets drawn on a vector drawing, in millimetres from the sheet's top left
// corner: the map of the sheets, or a page of the grid with its part of the template and its
// marks. The same drawing makes twl-export's files and the web page's print document.
#pragma once

#include <string>
#include <vector>

#include "export/drawing/vector_drawing.h"
#include "export/template/pin_template.h"
#include "export/template/template_page_parts.h"
#include "numbers/result.h"

namespace twl::exporter {

// Done when `options` make a template; otherwise a failure that says why: a diameter that is no
// positive length or is beyond any board, an overlap out of its range.
Done CheckTemplate(const TemplateOptions& options);

// The sheets a print of the template holds, in order: the map of the sheets (-1) first when it
// is tiled, then each printed page of the grid, row after row.
std::vector<int> PrintedSheets(const TemplatePages& pages);

// How the sheets of a print are numbered: among the printed sheets, the map apart.
SheetNumbering PrintNumbering(const TemplatePages& pages);

// What the maker is told of printing the template: "print at 100 % (actual size): the bar on
// every sheet must measure 50 mm" (or, on a sheet of its own size, the bar at the centre).
std::string PrintAtActualSize(const TemplateLayout& layout, const TemplatePages& pages,
                              const TemplateOptions& options);

// Draws sheet `sheet` (-1: the map of the sheets; else a page of the grid) on `d`. `warning` is
// the spacing warning, or "".
void DrawTemplateSheet(VectorDrawing& d, int sheet, const TemplateLayout& layout,
                       const TemplatePages& pages, const PinsByPage& pins,
                       const TemplateOptions& options, const SheetNumbering& numbering,
                       const std::string& warning);

}  // namespace twl::exporter
