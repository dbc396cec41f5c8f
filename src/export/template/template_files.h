// The pin template's files: one PDF of every page, or SVG sheets, drawn through cairo.
#pragma once

#include <string>
#include <vector>

#include "export/output/output_file.h"
#include "export/template/pin_template.h"
#include "numbers/result.h"

namespace twl::exporter {

// Writes the template; the files written. PDF puts every page in the file; SVG, which has no
// pages, writes one file per page when there are several (NAME-map.svg, NAME-01.svg,
// NAME-02.svg, ...); the pages NAME-NN.svg an earlier template to the same name left beyond
// these are removed, and one that cannot be is a failure. Nothing is left under any output name
// when it fails.
Result<std::vector<std::string>> WriteTemplate(const TemplateOptions& options,
                                               TemplateFormat format, const OutputTarget& output);

}  // namespace twl::exporter
