// Finding the menu line under a click by reading the row back from the screen, as a person
// reads it: a choice is "(" letter ") =" followed by its text.
#include "platform/menu_click.h"

#include <array>
#include <cmath>

namespace twl {

std::optional<unsigned char> MenuKeyAt(const Screen& screen, int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return std::nullopt;
  std::array<unsigned char, kTextColumns + 1> text{};  // text[c] is column c
  for (int c = 1; c <= kTextColumns; ++c)
    text[static_cast<std::size_t>(c)] = screen.ReadChar(row, c);
  const auto at = [&](int c) {
    return c >= 1 && c <= kTextColumns ? text[static_cast<std::size_t>(c)] : 0;
  };
  // A line runs from its "(" to its last character before a gap of two blanks (or the row's end).
  std::optional<unsigned char> key;
  for (int start = 1; start + 4 <= kTextColumns; ++start) {
    const unsigned char letter = at(start + 1);
    if (at(start) != '(' || letter <= ' ' || at(start + 2) != ')' || at(start + 3) != ' ' ||
        at(start + 4) != '=') {
      continue;
    }
    int end = start + 4;
    while (end < kTextColumns && !(at(end + 1) == ' ' && at(end + 2) == ' ')) ++end;
    if (column >= start && column <= end) key = letter;
    start = end;
  }
  return key;
}

std::optional<unsigned char> MenuKeyAtPoint(const Screen& screen, double x, double y) {
  if (!(x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)) return std::nullopt;
  constexpr int kCellWidth = kScreenWidth / kTextColumns;
  constexpr int kCellHeight = kScreenHeight / kTextRows;
  const int column = 1 + static_cast<int>(std::floor(x / kCellWidth));
  const int row = 1 + static_cast<int>(std::floor(y / kCellHeight));
  return MenuKeyAt(screen, row, column);
}

}  // namespace twl
