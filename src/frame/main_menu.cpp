// The main menu: twelve letters, each the door to one function.
#include "core/menu_screen.h"
#include "core/screen_text.h"
#include "core/screens.h"

namespace twl {

namespace {

// Turns a key press into the next screen: RunMenu takes the rows to print and the letter table,
// and the dispatcher runs the screen that is returned. Only the letters tie the two tables
// together, so a function added or re-lettered must change in both. RedisplayLastDesign also
// serves a start-up that begins with a design.
constexpr MenuLine kMenuLines[] = {
    {4, " *  Threadwhirl Main Menu  *"},         {5, "        EGA Ver 1.3  1-25-92"},
    {7, " (T) = Triangle Rotate Function"},      {8, " (O) = One Line Segment Rotate"},
    {9, " (W) = Two Line Segment Rotate"},       {10, " (L) = Last Design Re-Display"},
    {11, " (P) = Palette Select Menu"},          {12, " (G) = Get Data Files From Disk"},
    {13, " (S) = Save Data - of Last Pattern"},  {14, " (D) = Delete Data Files From Disk"},
    {15, " (X) = Time Delays and Options Menu"}, {16, " (H) = Help Menu - Input Data Mode"},
    {17, " (R) = Run Demo TWL Designs Menu"},    {18, " (Q) = Quit - Return to DOS"},
    {20, "   Press Your Caps Lock Key to ON"},   {21, "   Select - Press Letter Code ?"},
};

// Only the upper-case letters select a function, hence the Caps Lock request.
constexpr MenuEntry kMenuKeys[] = {
    {'T', EnterTriangleParameters},
    {'O', EnterOneLineParameters},
    {'W', EnterTwoLineParameters},
    {'L', RedisplayLastDesign},
    {'P', ShowPaletteMenu},
    {'G', GetDialogue},
    {'S', ShowDataTable},
    {'D', DeleteDialogue},
    {'X', ShowOptionsMenu},
    {'H', ShowHelpMenu},
    {'R', ShowDemoMenu},
    {'Q', ShowExitScreen},
};

}  // namespace

Next ShowMainMenu(Program& program) {
  return RunMenu(program, 22, kMenuLines, kMenuKeys);
}

Next RedisplayLastDesign(Program& program) {
  // StartUp sets DesignType to kTriangle before the first screen, so a known kind is found here
  // even when no design has been entered.
  switch (program.DesignType) {
    case DesignKind::kTriangle:
      return {DrawTriangleDesign};
    case DesignKind::kTwoLine:
      return {DrawTwoLineDesign};
    case DesignKind::kOneLine:
      return {DrawOneLineDesign};
    // Any other value has no drawing, so the text is shown and the program ends without waiting
    // for a key.
    default: {
      Machine& m = program.machine;
      if (const Status shown = PrintAt(m, 15, 34, "ERROR ERROR..."); !shown) return shown.stop();
      return m.EndProgram();
    }
  }
}

}  // namespace twl
