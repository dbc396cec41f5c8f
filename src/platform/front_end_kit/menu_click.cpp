// Finding the menu line under a click by reading the row back from the screen, as a person
// reads it: a choice is "(" letter ") =" followed by its text.
#include "platform/front_end_kit/menu_click.h"

#include <array>
#include <cmath>
#include <vector>

namespace twl {

namespace {

// A menu line on a row: its letter and the columns it runs over.
struct MenuLineSpan {
  unsigned char letter;
  int start;
  int end;
};

// Every menu line of `row`, left to right. A line runs from its "(" to its last character
// before a gap of two blanks (or the row's end).
std::vector<MenuLineSpan> MenuLinesOfRow(const Screen& screen, int row) {
  std::array<unsigned char, kTextColumns + 1> text{};  // text[c] is column c
  for (int c = 1; c <= kTextColumns; ++c)
    text[static_cast<std::size_t>(c)] = screen.ReadChar(row, c);
  const auto at = [&](int c) {
    return c >= 1 && c <= kTextColumns ? text[static_cast<std::size_t>(c)] : 0;
  };
  std::vector<MenuLineSpan> lines;
  for (int start = 1; start + 4 <= kTextColumns; ++start) {
    const unsigned char letter = at(start + 1);
    if (at(start) != '(' || letter <= ' ' || at(start + 2) != ')' || at(start + 3) != ' ' ||
        at(start + 4) != '=') {
      continue;
    }
    int end = start + 4;
    while (end < kTextColumns && !(at(end + 1) == ' ' && at(end + 2) == ' ')) ++end;
    lines.push_back({letter, start, end});
    start = end;
  }
  return lines;
}

}  // namespace

std::optional<unsigned char> MenuKeyAt(const Screen& screen, int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return std::nullopt;
  std::optional<unsigned char> key;
  for (const MenuLineSpan& line : MenuLinesOfRow(screen, row)) {
    if (column >= line.start && column <= line.end) key = line.letter;
  }
  return key;
}

std::string MenuKeysOnScreen(const Screen& screen) {
  std::string keys;
  for (int row = 1; row <= kTextRows; ++row) {
    for (const MenuLineSpan& line : MenuLinesOfRow(screen, row)) {
      if (keys.find(static_cast<char>(line.letter)) == std::string::npos)
        keys += static_cast<char>(line.letter);
    }
  }
  return keys;
}

std::vector<ShownMenuLine> MenuLinesOnScreen(const Screen& screen) {
  std::vector<ShownMenuLine> found;
  for (int row = 1; row <= kTextRows; ++row) {
    for (const MenuLineSpan& line : MenuLinesOfRow(screen, row)) {
      bool known = false;
      for (const ShownMenuLine& earlier : found) known = known || earlier.letter == line.letter;
      if (known) continue;
      std::string words;
      for (int c = line.start + 5; c <= line.end; ++c)
        words += static_cast<char>(screen.ReadChar(row, c));
      const std::size_t first = words.find_first_not_of(' ');
      const std::size_t last = words.find_last_not_of(' ');
      words = first == std::string::npos ? "" : words.substr(first, last - first + 1);
      found.push_back({line.letter, words});
    }
  }
  return found;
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
