// What a page of the pin template carries besides its part of the template: its number and
// neighbours, the cut line and registration marks, a scale bar, its place on a small map of the
// sheets and the spacing warning; and the page that maps all the sheets.
#pragma once

#include <cairo.h>

#include <string>

#include "export/pin_template.h"

namespace twl::exporter {

// The marks in the margins of page (row, column). `warning` is the spacing warning, or "".
void DrawPageMarks(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages, int row,
                   int column, const TemplateOptions& options, const std::string& warning);

// The map of the sheets: the grid with each sheet's number (the ones left out greyed), the
// circle and pin 1 on it, and how to put the sheets together.
void DrawSheetMap(cairo_t* cr, const TemplateLayout& layout, const TemplatePages& pages,
                  const TemplateOptions& options, const std::string& warning);

}  // namespace twl::exporter
