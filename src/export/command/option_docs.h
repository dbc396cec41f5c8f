// What the option table says to people and to the shell: each option's text in --help, the
// manual page's list of options and the bash completion, filled into their templates at build
// time (tools/ of the export: option_docs_main.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/command/export_commands.h"
#include "export/options/option_table.h"

namespace twl::exporter {

// The option's text in --help, its lines as --help breaks them; "" for one --help tells in its
// usage.
std::string OptionHelp(const OptionEntry& option);

// The manual page's list of options: a tagged paragraph (.TP) for each.
std::string ManualOptionList();

// The line of the manual page's template that the list of options takes the place of.
constexpr std::string_view kManualOptionsLine = ".\\\" (the options, from the option table)";
// The line of the manual page's template that the commands, from the command table, replace.
constexpr std::string_view kManualCommandsLine = ".\\\" (the commands, from the command table)";

// The completion script's template with its @WORDS@ filled from the tables: @COMMANDS@,
// @PROGRAM_OPTIONS@, @VALUES@, @COMMAND_OPTIONS@, @NO_DESIGN@. Nothing, with `error` set,
// when the template lacks one of them or holds another.
Result<std::string> FillCompletion(std::string_view script);

// The manual page's template with kManualOptionsLine replaced by the list of options. Nothing,
// with `error` set, when the template lacks that line.
Result<std::string> FillManual(std::string_view page);

}  // namespace twl::exporter
