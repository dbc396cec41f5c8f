// The time delays and options menu: the Time Delays Set Function, the Automatic Program Flow
// function and the way back to the main menu.
#include "core/menu_screen.h"
#include "core/screens.h"

namespace twl {

namespace {

constexpr MenuLine kMenuLines[] = {
    {7, " * Time Delay and Options Set Menu *"},
    {9, "  (T) = Time Delays Set Function"},
    {10, "  (A) = Automatic Program Flow"},
    // Two rows kept for later functions; no key selects them.
    {11, "  (x) = Next Revision..."},
    {12, "  (y) = Next Revision..."},
    {13, "  (Q) = Quit - Return to Main Menu"},
    {15, "    Select - Press Letter Code ?"},
};

constexpr MenuEntry kMenuKeys[] = {
    {'T', ShowTimeDelaysPage1},
    {'A', ShowAutoFlowPage1},
    {'Q', ShowMainMenu},
};

}  // namespace

Next ShowOptionsMenu(Program& program) {
  return RunMenu(program, 23, kMenuLines, kMenuKeys);
}

}  // namespace twl
