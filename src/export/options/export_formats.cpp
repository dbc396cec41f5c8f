// The table of formats.
#include "export/options/export_formats.h"

#include <array>
#include <cctype>

namespace twl::exporter {

namespace {

using F = ExportFormat;
// The order is the one ExportFormats hands out, and the first row is what FormatOf falls back to.
// Names and aliases must be lower case, as SameWord folds only the user's word.
constexpr std::array<FormatEntry, 9> kFormats = {{
    {F::kPng, "png", "png", ""},
    {F::kSvg, "svg", "svg", ""},
    {F::kPdf, "pdf", "pdf", ""},
    {F::kGif, "gif", "gif", ""},
    {F::kCsv, "csv", "csv", ""},
    {F::kText, "text", "txt", "txt"},
    {F::kHtml, "html", "html", "htm"},
    {F::kDxf, "dxf", "dxf", ""},
    {F::kGcode, "gcode", "gcode", "nc"},
}};

// Folds the case of a alone; b has to be in lower case already, or it never matches.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

}  // namespace

std::span<const FormatEntry> ExportFormats() {
  return kFormats;
}

// Extensions are found through name or alias: "txt" matches only because it is the alias of text.
std::optional<ExportFormat> FindFormat(std::string_view word) {
  for (const FormatEntry& entry : kFormats) {
    if (SameWord(word, entry.name) || (!entry.alias.empty() && SameWord(word, entry.alias))) {
      return entry.format;
    }
  }
  return std::nullopt;
}

// A format without a row gets the PNG entry.
const FormatEntry& FormatOf(ExportFormat format) {
  for (const FormatEntry& entry : kFormats) {
    if (entry.format == format) return entry;
  }
  return kFormats.front();
}

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  // A dot before the last slash belongs to a directory, so "out.d/file" has no extension. "out."
  // gives "" too.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return name.substr(dot + 1);
}

}  // namespace twl::exporter
