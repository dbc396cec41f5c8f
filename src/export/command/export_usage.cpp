// What twl-export --help prints: its usage, then the commands and the options of their tables.
#include "export/command/export_usage.h"

#include <algorithm>
#include <string_view>

#include "export/command/export_commands.h"
#include "export/command/option_docs.h"
#include "export/options/export_options.h"
#include "export/options/option_table.h"

namespace twl::exporter {

namespace {

constexpr std::string_view kUsage =
    R"(Usage: twl-export COMMAND [OPTIONS] (DESIGN | --demo N) -o OUTPUT
       twl-export template|pins --diameter LENGTH [OPTIONS] -o OUTPUT
       twl-export code (DESIGN | --demo N)

Makes pictures, spins, pin templates, winding lists, a winding player and pin
positions of a TWL design, from the same chord walk the designer draws with.
DESIGN is a design file at any path (NAME.T^W, or NAME as the designer names
it), or a design code such as T-121-0-5-1-9ABCDEF; --demo N takes demonstration
N (1-4, or its name: CLASSIC1, ROTATE7, ROPE1, CLASSIC2).
)";

constexpr std::string_view kExitStatus =
    "Exit status: 0 done, 1 the design or a file failed or a value is out of its\n"
    "range, 2 a wrong command line.\n";

// Columns of the two lists.
constexpr std::size_t kCommandColumn = 13;
constexpr std::size_t kOptionColumn = 24;

// `label` and `text` as one entry of a list: each line of the text from `column` on, the first
// beside the label.
std::string ListEntry(const std::string& label, std::string_view text, std::size_t column) {
  std::string entry;
  std::string head = "  " + label;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    head.resize(std::max(head.size() + 2, column), ' ');
    entry += head;
    entry += text.substr(start, end - start);
    entry += "\n";
    head.clear();
    start = end + 1;
  }
  return entry;
}

}  // namespace

std::string ExportUsage() {
  std::string usage(kUsage);
  usage += "\nCommands:\n";
  for (const CommandEntry& command : ExportCommands()) {
    usage += ListEntry(std::string(command.name), command.summary, kCommandColumn);
  }
  usage += "\nOptions:\n";
  for (const OptionEntry& option : ExportOptionTable()) {
    const std::string text = OptionHelp(option);
    if (text.empty()) continue;  // told in the usage above
    std::string label = option.short_in_help ? std::string(option.short_name) + ", " : "";
    label += option.name;
    if (!option.value_name.empty()) label += " " + std::string(option.value_name);
    usage += ListEntry(label, text, kOptionColumn);
  }
  usage += "\n";
  usage += kExitStatus;
  return usage;
}

}  // namespace twl::exporter
