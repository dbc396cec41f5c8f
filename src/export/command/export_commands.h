// The commands of twl-export, one table: each command's word, its line in --help, the formats
// it writes and what it needs.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/command/export_formats.h"

namespace twl::exporter {

enum class ExportKind { kScreen, kPicture, kSpin, kTemplate, kList, kPlayer, kPins, kCode, kSheet };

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

struct CommandEntry {
  ExportKind kind;
  std::string_view name;
  std::string_view summary;                     // its line in --help
  std::initializer_list<ExportFormat> formats;  // what it writes (none: it prints)
  bool takes_design;
  bool needs_diameter;
};

// Every command, in the order --help lists them.
std::span<const CommandEntry> ExportCommands();

const CommandEntry& CommandOf(ExportKind kind);
bool Writes(const CommandEntry& command, ExportFormat format);
std::optional<ExportKind> FindCommand(std::string_view word);

// "screen, picture, ... or code".
std::string CommandList();

// The formats `command` writes as a sentence: "png, svg or pdf", "csv or text (.txt)".
std::string FormatsInWords(const CommandEntry& command);

// "a, b or c" of the words given.
std::string JoinedWithOr(const std::vector<std::string>& words);

}  // namespace twl::exporter
