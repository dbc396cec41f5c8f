// The formats twl-export writes, one table: each format's name, the other words that name it
// (as --format or as a file extension), and the commands that write it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace twl::exporter {

enum class ExportFormat { kPng, kSvg, kPdf, kGif, kCsv, kText, kHtml, kDxf, kGcode };

struct FormatEntry {
  ExportFormat format;
  std::string_view name;       // as --format names it and --help lists it
  std::string_view extension;  // what its files are named with
  std::string_view alias;      // another word for it, or ""
};

// Every format, in the order --help lists them.
std::span<const FormatEntry> ExportFormats();

// The format a --format word or a file extension names, in any case; nothing for a word that
// names no format.
std::optional<ExportFormat> FindFormat(std::string_view word);

const FormatEntry& FormatOf(ExportFormat format);

// The extension of a file name ("PNG" of "out.PNG"); "" when the name has none.
std::string ExtensionOf(const std::string& name);

}  // namespace twl::exporter
