// The loop every menu screen runs.
#include "core/menu_screen.h"

#include <string>

namespace twl {

Next RunMenu(Program& program, int column, std::span<const MenuLine> lines,
             std::span<const MenuEntry> entries) {
  Machine& m = program.machine;
  m.ShowActivity(program.DataFileName, "menu");
  for (;;) {
    m.ClearScreen();
    for (const MenuLine& line : lines) {
      m.SetCursor(line.row, column);
      m.PrintText(line.text);
      m.EndLine();
    }
    const std::string key = m.ReadKeys(1);
    for (const MenuEntry& entry : entries) {
      if (key == std::string(1, entry.key)) return {entry.run};
    }
    m.Beep();
  }
}

}  // namespace twl
