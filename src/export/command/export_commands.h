// The commands of twl-export, one table: each command's word, its line in --help and its
// manual text, the formats it writes with the maker of each, the options it takes and what it
// needs. The command line, --help, the completion, the manual page and the page's maker's tools
// all follow from it; MakeExport dispatches by it.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/options/export_formats.h"
#include "export/options/export_kind.h"
#include "numbers/result.h"

namespace twl::exporter {

// A set of commands, one bit a command.
using CommandSet = unsigned;
constexpr CommandSet CommandsOf(std::initializer_list<ExportKind> kinds) {
  CommandSet set = 0;
  for (ExportKind kind : kinds) set |= 1u << static_cast<unsigned>(kind);
  return set;
}
constexpr bool Takes(CommandSet set, ExportKind kind) {
  return (set >> static_cast<unsigned>(kind) & 1u) != 0;
}

struct ExportJob;
struct Made;
// Makes one output of a job (command/export_make.h).
using Maker = Result<Made> (*)(const ExportJob& job);

// A format a command writes, with its maker.
struct FormatMaker {
  ExportFormat format;
  Maker make;
  std::string_view page_tool;  // the name of the page's maker's tool that makes it, or ""
};

// Whether a command reads a design.
enum class DesignUse {
  kAlways,
  kWithUsedPins,  // only to mark the pins it winds round (--used-pins)
};

struct CommandEntry {
  ExportKind kind;
  std::string_view name;
  std::string_view summary;                   // its line in --help
  std::initializer_list<FormatMaker> writes;  // what it writes (none: it prints)
  Maker print;                                // for a command that writes no file: what it prints
  DesignUse design;
  bool walks_chords;  // its maker needs the design's chords (all but code)
  bool needs_diameter;
  // The options it takes besides --help and --version, in the order its manual lists them.
  std::initializer_list<std::string_view> options;
  std::string_view manual;  // what it makes, in the manual page (roff)
};

// Every command, in the order --help lists them.
std::span<const CommandEntry> ExportCommands();

const CommandEntry& CommandOf(ExportKind kind);
bool Writes(const CommandEntry& command, ExportFormat format);
// The maker of `format` for `command`; null for a format it does not write.
Maker MakerOf(const CommandEntry& command, ExportFormat format);
// Whether `command` takes the option named `option` ("--palette"): --help every command, --output
// and --format every one that writes a file, --demo every one that always reads a design, and
// the options of its entry.
bool TakesOption(const CommandEntry& command, std::string_view option);
// The commands that take the option `option`.
CommandSet CommandsTaking(std::string_view option);
std::optional<ExportKind> FindCommand(std::string_view word);

// "screen, picture, ... or code".
std::string CommandList();

// The formats `command` writes as a sentence: "png, svg or pdf", "csv or text (.txt)".
std::string FormatsInWords(const CommandEntry& command);

// "a, b or c" of the words given.
std::string JoinedWithOr(const std::vector<std::string>& words);

}  // namespace twl::exporter
