// The loop every menu screen runs.
#include "core/menu_screen.h"

#include <string>

#include "core/screen_text.h"

namespace twl {

Next RunMenu(Program& program, int column, std::span<const MenuLine> lines,
             std::span<const MenuEntry> entries) {
  Machine& m = program.machine;
  m.ShowActivity(program.DataFileName, "menu");
  for (;;) {
    m.ClearScreen();
    for (const MenuLine& line : lines) {
      if (const Status printed = PrintLineAt(m, line.row, column, line.text); !printed) {
        return printed.stop();
      }
    }
    std::string acting;
    for (const MenuEntry& entry : entries) acting += entry.key;
    m.OfferKeys(acting);
    const Outcome<Key> key = m.ReadKey();
    // Withdrawn before the key is checked, so a failed read leaves no offered keys behind either.
    m.OfferKeys("");
    if (!key) return key.stop();
    for (const MenuEntry& entry : entries) {
      // With a duplicate key the first entry wins. Its screen is only named here and runs after
      // this menu has returned, so screens don't nest.
      if (key->Is(entry.key)) return {entry.run};
    }
    m.Beep();
  }
}

}  // namespace twl
