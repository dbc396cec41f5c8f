// A menu screen: its lines at one column, and one key read until it names an entry. The keys
// are compared exactly, so only the upper-case letters select; any other key beeps and the whole
// menu is drawn again.
#pragma once

#include <span>
#include <string_view>

#include "core/program.h"

namespace twl {

struct MenuLine {
  int row = 0;
  std::string_view text;
};

struct MenuEntry {
  char key = 0;
  Next (*run)(Program&) = nullptr;
};

// Clears the screen, prints each line from `column` of its row followed by EndLine, reads one
// key without echo and continues in the entry of that key.
Next RunMenu(Program& program, int column, std::span<const MenuLine> lines,
             std::span<const MenuEntry> entries);

}  // namespace twl
