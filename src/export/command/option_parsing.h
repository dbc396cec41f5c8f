// Reading twl-export's command line into its options, walking the option table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/command/export_options.h"

namespace twl::exporter {

// Reads the arguments after the program name, walking the option table. Nothing, with `error`
// set, for a command line that does not make sense; `out_of_range`, when given, tells whether
// that was a value read well but outside its option's range.
std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& args,
                                                std::string& error, bool* out_of_range = nullptr);

}  // namespace twl::exporter
