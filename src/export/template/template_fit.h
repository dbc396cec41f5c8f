// Whether a pin template can be built as a board: the nails of the pins used clear of each
// other, the numbers clear of each other and the notes at the centre inside the circle. What
// stops it is said with the smallest diameter that works.
#pragma once

#include <string>

#include "export/template/pin_template.h"

namespace twl::exporter {

// What keeps the template `options` asks for from being built ("the nails touch ...; the
// smallest diameter that works is 420 mm"), or "" when it can be.
std::string TemplateProblem(const TemplateOptions& options);

}  // namespace twl::exporter
