// What a page of the pin template carries besides its part of the template: its number and
// neighbours, the cut line, the glue strips' edges and the registration marks, a scale bar, its
// place on a small map of the sheets and the spacing warning; and the page that maps all the
// sheets. Every mark stands at least 6 mm inside the sheet's edge, which printers may lose.
#pragma once

#include <string>

#include "export/drawing/vector_drawing.h"
#include "export/template/pin_template.h"
#include "export/template/template_page_parts.h"

namespace twl::exporter {

// Nothing is printed nearer the sheet's edge than this.
constexpr double kUnprintedEdgeMm = 6;

// The length of the scale bar in the margins of the sheets and the map: 50 mm, or 20 mm on
// paper too narrow for it.
double SheetBarMm(const TemplatePages& pages);

// What the sheets and the map say above their scale bar: "Print at 100 % (actual size): the bar
// below must measure 50 mm".
std::string ActualSizeWords(double bar_mm);

// The marks round page (row, column), which shows `view`. `warning` is the spacing warning, or "".
void DrawPageMarks(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages,
                   const PageView& view, int row, int column, const TemplateOptions& options,
                   const SheetNumbering& numbering, const std::string& warning);

// The map of the sheets: the grid with each sheet's number (the ones left out greyed), the
// circle and pin 1 on it, and how to put the sheets together.
void DrawSheetMap(VectorDrawing& d, const TemplateLayout& layout, const TemplatePages& pages,
                  const TemplateOptions& options, const SheetNumbering& numbering,
                  const std::string& warning);

}  // namespace twl::exporter
