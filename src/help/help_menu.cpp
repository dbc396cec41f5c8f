// The help menu: one letter per help screen, the notice page, the manual print and the way
// back to the main menu.
#include <string>

#include "core/menu_screen.h"
#include "core/screens.h"

namespace twl {

namespace {

constexpr MenuLine kMenuLines[] = {
    {4, "    *  TWL  Help Screen Menu  *"},
    {6, " (T) = Triangle Rotate Function"},
    {7, " (O) = One Line Segment Rotate"},
    {8, " (W) = Two Line Segment Rotate"},
    {9, " (L) = Last Design Re-Display"},
    {10, " (C) = Colors Rotate (R) Function"},
    {11, " (P) = Palette Select Function"},
    {12, " (G) = Get Data Files From Disk"},
    {13, " (S) = Save Data - of Last Pattern"},
    {14, " (D) = Delete Data Files From Disk"},
    {15, " (X) = Time Delays and Options Menu"},
    {16, " (R) = Run Demo TWL Designs Menu"},
    {17, " (M) = Print Out of Users Manual"},
    {18, " (I) = Info - Licence and Credits"},
    {19, " (Q) = Quit - Return to TWL Main Menu"},
    // The screen-print key is the machine's; the menu only reminds of it.
    {21, "   Press  Print Screen to Print Info"},
    {22, "   Select - Press Letter Code ?"},
};

// Only the upper-case letters select, as in the main menu.
constexpr MenuEntry kMenuKeys[] = {
    {'T', ShowHelpScreen<'T'>}, {'O', ShowHelpScreen<'O'>}, {'W', ShowHelpScreen<'W'>},
    {'L', ShowHelpScreen<'L'>}, {'C', ShowHelpScreen<'C'>}, {'P', ShowHelpScreen<'P'>},
    {'G', ShowHelpScreen<'G'>}, {'S', ShowHelpScreen<'S'>}, {'D', ShowHelpScreen<'D'>},
    {'X', ShowHelpScreen<'X'>}, {'R', ShowHelpScreen<'R'>}, {'M', ShowManualPrintPage},
    {'I', ShowNoticePage},      {'Q', ShowMainMenu},
};

}  // namespace

Next ShowHelpMenu(Program& program) {
  return RunMenu(program, 22, kMenuLines, kMenuKeys);
}

}  // namespace twl
