// What twl-export --help prints.
#pragma once

#include <string>

namespace twl::exporter {

// What --help prints: the usage, then the commands and options of their tables.
std::string ExportUsage();

}  // namespace twl::exporter
