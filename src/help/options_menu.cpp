// The time delays and options menu: the Time Delays Set Function, the Automatic Program Flow
// function and the way back to the main menu.
#include "help/options_menu.h"

#include <string>

#include "frame/main_menu.h"
#include "help/option_pages.h"

namespace twl {

namespace {

constexpr struct {
  int row;
  const char* text;
} kMenuLines[] = {
    {7, " * Time Delay and Options Set Menu *"},
    {9, "  (T) = Time Delays Set Function"},
    {10, "  (A) = Automatic Program Flow"},
    // Two rows kept for later functions; no key selects them.
    {11, "  (x) = Next Revision..."},
    {12, "  (y) = Next Revision..."},
    {13, "  (Q) = Quit - Return to Main Menu"},
    {15, "    Select - Press Letter Code ?"},
};

}  // namespace

Next ShowOptionsMenu(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    m.ClearScreen();
    for (const auto& line : kMenuLines) {
      m.SetCursor(line.row, 23);
      m.PrintText(line.text);
    }
    m.EndLine();
    const std::string key = m.ReadKeys(1);
    if (key == "T") return {ShowTimeDelaysPage1};
    if (key == "A") return {ShowAutoFlowPage1};
    if (key == "Q") return {ShowMainMenu};
    m.Beep();
  }
}

}  // namespace twl
