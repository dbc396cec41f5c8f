// The incremental update that puts /PrintScaling /None into a PDF's viewer preferences.
#include "export/text/pdf_print_scaling.h"

#include <cstdio>
#include <optional>

namespace twl::exporter {

namespace {

// Builds an incremental update from the end of a PDF. The last trailer gives the catalog's
// reference, the catalog is copied with the print preference added, and a one-entry
// cross-reference table and a new trailer follow. Readers start from the last startxref, so the
// copy replaces the old catalog while other objects are found through /Prev. Whatever cannot be
// found or read makes it fail instead of giving a partial update.
constexpr char kPreferences[] = "/ViewerPreferences << /PrintScaling /None >>";

// The whole number after `key` in `text` ("/Size 44"), or none.
std::optional<std::size_t> NumberAfter(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t i = at + key.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n')) ++i;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  std::size_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<std::size_t>(text[i] - '0');
  }
  return value;
}

// "N G R" after `key` in the trailer, as "N G", or "".
std::string ReferenceAfter(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return "";
  // The reference ends at the first R after the key, so "/Root 43 0 R" yields "43 0".
  const std::size_t end = text.find('R', at + key.size());
  if (end == std::string_view::npos) return "";
  std::string_view words = text.substr(at + key.size(), end - at - key.size());
  while (!words.empty() && (words.front() == ' ' || words.front() == '\n')) words.remove_prefix(1);
  while (!words.empty() && (words.back() == ' ' || words.back() == '\n')) words.remove_suffix(1);
  return std::string(words);
}

}  // namespace

Result<std::string> PrintScalingUpdate(std::string_view tail, std::size_t file_size) {
  // The last occurrences are the ones in force, as a PDF updated before holds several. The trailer
  // must come first, or the length taken below would wrap round.
  const std::size_t start = tail.rfind("startxref");
  const std::size_t trailer = tail.rfind("trailer");
  if (start == std::string_view::npos || trailer == std::string_view::npos || trailer > start) {
    return Failed("the PDF has no trailer to update");
  }
  const std::string_view dictionary = tail.substr(trailer, start - trailer);
  const std::optional<std::size_t> previous = NumberAfter(tail.substr(start), "startxref");
  const std::optional<std::size_t> size = NumberAfter(dictionary, "/Size");
  // Only the object number is read here, 43 from "43 0 R", for the new table's entry.
  const std::optional<std::size_t> number = NumberAfter(dictionary, "/Root");
  const std::string root = ReferenceAfter(dictionary, "/Root");
  const std::string info = ReferenceAfter(dictionary, "/Info");
  if (!previous || !size || !number || root.empty())
    return Failed("the PDF's trailer is not one to update");
  // The catalog as it stands: its dictionary, the preferences added before its end.
  std::size_t object = tail.rfind("\n" + root + " obj");
  if (object == std::string_view::npos) return Failed("the PDF's catalog is not in its last part");
  // Steps past the newline that was part of the search. That newline keeps "3 0 obj" from being
  // found inside "43 0 obj".
  ++object;
  const std::size_t end = tail.find("endobj", object);
  // The last ">>" before endobj closes the catalog itself; dictionaries nested in it close
  // earlier.
  const std::size_t close = tail.rfind(">>", end);
  if (end == std::string_view::npos || close == std::string_view::npos || close < object) {
    return Failed("the PDF's catalog is not a dictionary");
  }
  // The copy starts at the "43 0 obj" line and stops short of the closing ">>", which is written
  // again after the preference.
  const std::string_view catalog = tail.substr(object, close - object);
  if (catalog.find("/ViewerPreferences") != std::string_view::npos) {
    return Failed("the PDF has viewer preferences of its own");
  }
  std::string update = tail.ends_with('\n') ? "" : "\n";
  // Offsets count from the start of the whole file, not of the tail, and include the newline just
  // added: after 1000 bytes without a final newline the object stands at 1001.
  const std::size_t object_at = file_size + update.size();
  update += std::string(catalog) + "   " + kPreferences + "\n>>\nendobj\n";
  const std::size_t xref_at = file_size + update.size();
  char entry[32];
  // A cross-reference entry must be exactly 20 bytes, so the offset is padded to ten digits and a
  // space stands before the newline.
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object_at);
  update += "xref\n" + std::to_string(*number) + " 1\n" + entry;
  // The size stays as it was because the catalog keeps its number and no object is added.
  update += "trailer\n<< /Size " + std::to_string(*size) + "\n   /Root " + root + " R\n";
  if (!info.empty()) update += "   /Info " + info + " R\n";
  update += "   /Prev " + std::to_string(*previous) + "\n>>\nstartxref\n" +
            std::to_string(xref_at) + "\n%%EOF\n";
  return update;
}

}  // namespace twl::exporter
