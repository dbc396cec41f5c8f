// A mouse click on a menu line: the menus show each choice as a line such as
// "(T) = Triangle Rotate Function", and a click on that line types its letter.
#pragma once

#include <optional>

#include "platform/screen.h"

namespace twl {

// The key a click on text cell (`row` 1..25, `column` 1..80) types: the letter of the menu
// line "(X) = ..." that the cell is part of, or nothing when the cell is on no menu line.
std::optional<unsigned char> MenuKeyAt(const Screen& screen, int row, int column);

}  // namespace twl
