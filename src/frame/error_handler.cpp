// The error handler: every failure of the designer ends here, shows its message over the
// screen, waits for a key and goes on where the failure's code and DiskStep say.
#include <initializer_list>
#include <utility>

#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"

namespace twl {

namespace {

using Lines = std::initializer_list<std::pair<int, const char*>>;

Status ShowLines(Machine& m, Lines lines) {
  for (const auto& [row, text] : lines) {
    if (const Status shown = PrintLineAt(m, row, 26, text); !shown) return shown;
  }
  return {};
}

// The message's lines, a key, then `next`.
Next ShowAndGoOn(Machine& m, Lines lines, Next next) {
  if (const Status shown = ShowLines(m, lines); !shown) return shown.stop();
  if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  return next;
}

// The display cannot show 640 x 350 in 16 colours: say so in text and end the program.
Next WrongAdapter(Machine& m) {
  m.ClearScreen();
  const Status shown = ShowLines(m, {{8, "Wrong Graphics Adapter Installed"},
                                     {9, "Requires 16 Color 640 X 350 EGA Card"},
                                     {11, "You won't be able to run this EGA"},
                                     {12, "Version of TWL Program on your computer."},
                                     {13, "Try running the TWL Program on another"},
                                     {14, "computer before returning it."},
                                     {16, "Press Any Key to Return to  DOS >"}});
  if (!shown) return shown.stop();
  if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  if (const Status s = m.SetDisplayMode(DisplayMode::kText); !s) return s.stop();
  if (const Status s = m.SetTextColor(7, 0); !s) return s.stop();
  return m.EndProgram();
}

}  // namespace

Next HandleError(Program& program, ErrorCode code) {
  Machine& m = program.machine;
  program.ErrorCode = static_cast<float>(ErrorNumber(code));
  // The dialogues open at most one design file; it is closed before anything goes on (so the
  // next dialogue can open one), and an output file left incomplete is dropped so the old file
  // of that name stays.
  if (m.FileIsOpen()) m.AbandonFile();
  if (code == ErrorCode::kNotPossible) return WrongAdapter(m);
  // A colour rotation cut short (an overflow of its delay) leaves its colours in the palette;
  // the palette in force comes back first, as "Q" brings it back, so that the message and the
  // screens that follow show in their own colours.
  if (const Status restored = RestorePaletteInForce(program); !restored) return restored.stop();

  switch (code) {
    case ErrorCode::kOverflow:
      return ShowAndGoOn(m,
                         {{20, "Calculation Overflow Error - Try Again"},
                          {21, "Reduce Value for Number of Rotations"},
                          {22, "Press Any Key to Return to Menu"}},
                         {ShowMainMenu});
    case ErrorCode::kFileNotFound:
      if (program.DiskStep == kListingStep) {
        return ShowAndGoOn(
            m, {{21, "No TWL Data File in Directory"}, {22, "Press Any Key to Return to Menu"}},
            {ShowMainMenu});
      }
      return ShowAndGoOn(
          m, {{21, "Disk File Not Found - Enter Again"}, {22, "Press Any Key to Continue"}},
          {program.DiskStep == kDeleteStep ? DeleteDialogue : GetDialogue});
    case ErrorCode::kBadFileName: {
      const Status shown = ShowLines(
          m, {{21, "Invalid Disk File Name - Enter Again"}, {22, "Press Any Key to Continue"}});
      if (!shown) return shown.stop();
      if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
      if (const Status s = PrintAt(m, 21, 26, std::string(37, ' ')); !s) return s.stop();
      if (const Status s = PrintAt(m, 22, 26, std::string(26, ' ')); !s) return s.stop();
      if (program.DiskStep == kDeleteStep) return {DeleteDialogue};
      if (program.DiskStep == kSaveStep) return {SaveDialogue};
      return {GetDialogue};
    }
    case ErrorCode::kNotADesignFile:
      // Only the get dialogue reads a file as a design.
      return ShowAndGoOn(
          m, {{21, "Not a TWL Data File - Enter Again"}, {22, "Press Any Key to Continue"}},
          {GetDialogue});
    case ErrorCode::kPathNotFound:
      return ShowAndGoOn(
          m, {{21, "Invalid Disk Path - Check Drives"}, {22, "Press Any Key to Return to Menu"}},
          {ShowMainMenu});
    default:
      return ShowGeneralError(program, code);
  }
}

Next ShowGeneralError(Program& program, ErrorCode code) {
  Machine& m = program.machine;
  program.ErrorCode = static_cast<float>(ErrorNumber(code));
  if (const Status s = PrintLineAt(m, 20, 26, "Data Entry Error - Try Again"); !s) return s.stop();
  if (const Status s = PrintAt(m, 21, 26, "Error Code ="); !s) return s.stop();
  m.PrintNumber(program.ErrorCode);
  m.EndLine();
  if (const Status s = PrintLineAt(m, 22, 26, "Press Any Key to Return to Menu"); !s) {
    return s.stop();
  }
  if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  return {ShowMainMenu};
}

}  // namespace twl
