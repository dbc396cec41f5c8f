// The error handler: every failure of the designer ends here, shows its message over the
// screen, waits for a key and goes on where the failure's code and DiskStep say.
#include <initializer_list>
#include <utility>

#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "platform/failure.h"

namespace twl {

namespace {

using Lines = std::initializer_list<std::pair<int, const char*>>;

void ShowLines(Machine& m, Lines lines) {
  for (const auto& [row, text] : lines) PrintLineAt(m, row, 26, text);
}

// The display cannot show 640 x 350 in 16 colours: say so in text and end the program.
Next WrongAdapter(Machine& m) {
  m.ClearScreen();
  ShowLines(m, {{8, "Wrong Graphics Adapter Installed"},
                {9, "Requires 16 Color 640 X 350 EGA Card"},
                {11, "You won't be able to run this EGA"},
                {12, "Version of TWL Program on your computer."},
                {13, "Try running the TWL Program on another"},
                {14, "computer before returning it."},
                {16, "Press Any Key to Return to  DOS >"}});
  m.WaitForKey();
  m.SetDisplayMode(DisplayMode::kText);
  m.SetTextColor(7, 0);
  m.EndProgram();
}

}  // namespace

Next HandleError(Program& program, int code) {
  Machine& m = program.machine;
  program.ErrorCode = static_cast<float>(code);
  // The dialogues open at most one design file; it is closed before anything goes on (so the
  // next dialogue can open one), and an output file left incomplete is dropped so the old file
  // of that name stays.
  if (m.FileIsOpen()) m.AbandonFile();
  if (code == 5) return WrongAdapter(m);
  // A colour rotation cut short (an overflow of its delay) leaves its colours in the palette;
  // the palette in force comes back first, as "Q" brings it back, so that the message and the
  // screens that follow show in their own colours.
  RestorePaletteInForce(program);

  switch (code) {
    case 6:
      ShowLines(m, {{20, "Calculation Overflow Error - Try Again"},
                    {21, "Reduce Value for Number of Rotations"},
                    {22, "Press Any Key to Return to Menu"}});
      m.WaitForKey();
      return {ShowMainMenu};
    case 53:
      if (program.DiskStep == kListingStep) {
        ShowLines(m,
                  {{21, "No TWL Data File in Directory"}, {22, "Press Any Key to Return to Menu"}});
        m.WaitForKey();
        return {ShowMainMenu};
      }
      ShowLines(m, {{21, "Disk File Not Found - Enter Again"}, {22, "Press Any Key to Continue"}});
      m.WaitForKey();
      return {program.DiskStep == kDeleteStep ? DeleteDialogue : GetDialogue};
    case 64:
      ShowLines(m,
                {{21, "Invalid Disk File Name - Enter Again"}, {22, "Press Any Key to Continue"}});
      m.WaitForKey();
      m.SetCursor(21, 26);
      m.PrintText(std::string(37, ' '));
      m.SetCursor(22, 26);
      m.PrintText(std::string(26, ' '));
      if (program.DiskStep == kDeleteStep) return {DeleteDialogue};
      if (program.DiskStep == kSaveStep) return {SaveDialogue};
      return {GetDialogue};
    case kNotADesignFile:
      // Only the get dialogue reads a file as a design.
      ShowLines(m, {{21, "Not a TWL Data File - Enter Again"}, {22, "Press Any Key to Continue"}});
      m.WaitForKey();
      return {GetDialogue};
    case 76:
      ShowLines(
          m, {{21, "Invalid Disk Path - Check Drives"}, {22, "Press Any Key to Return to Menu"}});
      m.WaitForKey();
      return {ShowMainMenu};
    default:
      return ShowGeneralError(program, code);
  }
}

Next ShowGeneralError(Program& program, int code) {
  Machine& m = program.machine;
  program.ErrorCode = static_cast<float>(code);
  PrintLineAt(m, 20, 26, "Data Entry Error - Try Again");
  PrintAt(m, 21, 26, "Error Code =");
  m.PrintNumber(program.ErrorCode);
  m.EndLine();
  PrintLineAt(m, 22, 26, "Press Any Key to Return to Menu");
  m.WaitForKey();
  return {ShowMainMenu};
}

}  // namespace twl
