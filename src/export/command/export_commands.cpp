// The table of commands.
#include "export/command/export_commands.h"

#include <algorithm>
#include <array>

namespace twl::exporter {

namespace {

using F = ExportFormat;
using K = ExportKind;
const std::array<CommandEntry, 9> kCommands = {{
    {K::kScreen,
     "screen",
     "PNG exactly as the screen shows it: 640 x 350 pixels",
     {F::kPng},
     true,
     false},
    {K::kPicture,
     "picture",
     "PNG, SVG or PDF at a physical size on the true circle of 628 pins",
     {F::kPng, F::kSvg, F::kPdf},
     true,
     false},
    {K::kSpin,
     "spin",
     "animated GIF of the colour rotation, looping without end",
     {F::kGif},
     true,
     false},
    {K::kTemplate,
     "template",
     "SVG or PDF pin template at 1:1, tiled across pages when larger",
     {F::kSvg, F::kPdf},
     false,
     true},
    {K::kList,
     "list",
     "winding list: CSV, or text (.txt), with the thread it takes",
     {F::kCsv, F::kText},
     true,
     true},
    {K::kPlayer,
     "player",
     "winding player: one HTML file that guides the winding step by step",
     {F::kHtml},
     true,
     false},
    {K::kSheet,
     "sheet",
     "contact sheet of the design's variations: PNG, SVG, PDF or HTML",
     {F::kPng, F::kSvg, F::kPdf, F::kHtml},
     true,
     false},
    {K::kPins,
     "pins",
     "the pin positions for a machine: CSV (pin, x, y in mm), or DXF or SVG in layers",
     {F::kCsv, F::kDxf, F::kSvg},
     false,
     true},
    {K::kCode, "code", "prints the design's short code", {}, true, false},
}};

}  // namespace

std::span<const CommandEntry> ExportCommands() {
  return kCommands;
}

const CommandEntry& CommandOf(ExportKind kind) {
  for (const CommandEntry& command : kCommands) {
    if (command.kind == kind) return command;
  }
  return kCommands.front();
}

bool Writes(const CommandEntry& command, ExportFormat format) {
  return std::find(command.formats.begin(), command.formats.end(), format) != command.formats.end();
}

std::optional<ExportKind> FindCommand(std::string_view word) {
  for (const CommandEntry& command : kCommands) {
    if (command.name == word) return command.kind;
  }
  return std::nullopt;
}

std::string JoinedWithOr(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

std::string CommandList() {
  std::vector<std::string> names;
  for (const CommandEntry& command : kCommands) names.emplace_back(command.name);
  return JoinedWithOr(names);
}

std::string FormatsInWords(const CommandEntry& command) {
  std::vector<std::string> words;
  for (ExportFormat format : command.formats) {
    // A format whose files are named otherwise says how.
    const FormatEntry& entry = FormatOf(format);
    std::string word(entry.name);
    if (entry.extension != entry.name) word += " (." + std::string(entry.extension) + ")";
    words.push_back(word);
  }
  return JoinedWithOr(words);
}

}  // namespace twl::exporter
