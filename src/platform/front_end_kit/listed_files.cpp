// Reading the directory list back from the screen: under its heading on row 1, entries of 18
// columns, four to a row from column 1: the name in 8 columns, "." and the extension in 4.
#include "platform/front_end_kit/listed_files.h"

#include <string_view>

namespace twl {

namespace {

constexpr std::string_view kHeading = "List of Threadwhirl files on Disk:";
constexpr int kHeadingColumn = 12;
constexpr int kFieldWidth = 18;
constexpr int kFieldsPerRow = 4;
constexpr int kFirstRow = 2;
constexpr int kLastRow = 20;

std::string TextAt(const Screen& screen, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= kTextColumns; ++c) {
    text += static_cast<char>(screen.ReadChar(row, c));
  }
  return text;
}

}  // namespace

std::vector<std::string> FilesListedOnScreen(const Screen& screen) {
  std::vector<std::string> names;
  if (TextAt(screen, 1, kHeadingColumn, static_cast<int>(kHeading.size())) != kHeading) {
    return names;
  }
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    for (int field = 0; field < kFieldsPerRow; ++field) {
      const std::string entry = TextAt(screen, row, 1 + field * kFieldWidth, 12);
      if (entry.substr(8) != ".T^W") continue;
      const std::string base = entry.substr(0, entry.find_last_not_of(' ', 7) + 1);
      if (!base.empty() && base.find(' ') == std::string::npos && base.size() <= 8) {
        names.push_back(base);
      }
    }
  }
  return names;
}

}  // namespace twl
