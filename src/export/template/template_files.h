// The pin template's files: one PDF of every page, or SVG sheets, drawn through cairo.
#pragma once

#include <string>
#include <vector>

#include "export/template/pin_template.h"

namespace twl::exporter {

// Writes the template. PDF puts every page in the file; SVG, which has no pages, writes one file
// per page when there are several (NAME-map.svg, NAME-01.svg, NAME-02.svg, ...) and `written`
// lists them; the pages NAME-NN.svg an earlier template to the same name left beyond these are
// removed. Nothing is left under any output name when it fails.
bool WriteTemplate(const TemplateOptions& options, TemplateFormat format, const std::string& path,
                   std::vector<std::string>& written, std::string& error);

}  // namespace twl::exporter
