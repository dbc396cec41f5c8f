// A mouse click on a menu line: the menus show each choice as a line such as
// "(T) = Triangle Rotate Function", and a click on that line types its letter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/machine/screen.h"

namespace twl {

// The key a click on text cell (`row` 1..25, `column` 1..80) types: the letter of the menu
// line "(X) = ..." that the cell is part of, or nothing when the cell is on no menu line.
std::optional<unsigned char> MenuKeyAt(const Screen& screen, int row, int column);

// The key a click at point (`x`, `y`) of the screen types, counted in the screen's pixels from
// its top left corner (0 <= x < 640, 0 <= y < 350; fractions are parts of a pixel): the cell
// under it, as MenuKeyAt. Nothing for a point off the screen.
std::optional<unsigned char> MenuKeyAtPoint(const Screen& screen, double x, double y);

// The letters of every menu line on the screen, by the same rule, each once, in reading order
// (top to bottom, left to right): the keys a menu shown now answers.
std::string MenuKeysOnScreen(const Screen& screen);

// A menu line as it reads: its letter and its words after "(X) = ", in the screen's code page.
struct ShownMenuLine {
  unsigned char letter;
  std::string words;
};

// The menu lines of MenuKeysOnScreen, in its order: what each letter's line says.
std::vector<ShownMenuLine> MenuLinesOnScreen(const Screen& screen);

}  // namespace twl
