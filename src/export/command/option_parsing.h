// Reading twl-export's command line into its options, walking the option table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/options/export_options.h"
#include "numbers/result.h"

namespace twl::exporter {

// Why a command line cannot run: it makes no sense (twl-export's status 2), or a value it read
// well lies outside its option's range (status 1).
enum class Refusal { kWrongUse, kOutOfRange };

// The options of a command line, or why it cannot run.
struct [[nodiscard]] CommandLine {
  Result<ExportOptions> options;
  Refusal refusal = Refusal::kWrongUse;  // why, when there are no options
};

// Reads the arguments after the program name, walking the option table.
CommandLine ParseExportOptions(const std::vector<std::string>& args);

}  // namespace twl::exporter
