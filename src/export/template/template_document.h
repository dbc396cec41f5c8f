// The pin template as one HTML document to print from a browser (the web page's): every page a
// print of the template holds, in the order twl-export's PDF has them (the map of the sheets
// first when it is tiled), each an inline SVG at the sheet's size in millimetres on a printed
// page of that size without margins. On screen a line above the pages says to print at actual
// size and offers a Print button; it is not printed.
#pragma once

#include <string>
#include <vector>

#include "export/template/pin_template.h"
#include "numbers/result.h"

namespace twl::exporter {

// The pages, each one <svg> element; a failure that says why when `options` make no template.
Result<std::vector<std::string>> TemplateSvgPages(const TemplateOptions& options);

// The print document; a failure that says why when `options` make no template.
Result<std::string> TemplatePrintDocument(const TemplateOptions& options);

}  // namespace twl::exporter
