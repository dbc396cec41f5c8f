// The manual print page: the two ways to print the manual, the question, and the run of the
// manual printer, after which the help menu comes back.
#include <string>

#include "core/screens.h"
#include "core/typed_answers.h"
#include "help/help_texts.h"
#include "help/text_rows.h"
#include "platform/failure.h"
#include "platform/numbers.h"

namespace twl {

namespace {

// A manual printer that could not be started at all: no command interpreter, one that cannot
// be started, or one that cannot run DOCLST. The error handler would take code 5 for the wrong
// display adapter and end the program, and code 53 into a disk dialogue; neither is what
// happened, so these two are told with the general message and its code, and the designer goes
// on at the main menu as after any other failure.
Next RunManualPrinter(Program& program) {
  Machine& m = program.machine;
  try {
    // The manual printer owns screen and printer until it ends.
    m.RunChildProgram("DOCLST");
  } catch (const Failure& failure) {
    if (failure.code == 5 || failure.code == 53) return ShowGeneralError(program, failure.code);
    throw;
  }
  m.Wait(1);
  return {ShowHelpMenu};
}

}  // namespace

Next ShowManualPrintPage(Program& program) {
  Machine& m = program.machine;
  StartPage(m, "  Print Out of Users Manual - Help Screen:");
  WriteRows(m, ManualPrintExplanation());
  for (;;) {
    // Six blanks wipe the end of the prompt, its "? " and the first two typed characters.
    m.SetCursor(15, 55);
    m.PrintText("      ");
    m.SetCursor(15, 3);
    const std::string answer =
        InputAnswer(m, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ");
    if (answer.size() > 1) {
      m.Beep();
      continue;
    }
    if (answer == "Y" || answer == "y") return RunManualPrinter(program);
    if (answer == "N" || answer == "n" || answer == "Q" || answer == "q") return {ShowHelpMenu};
    // An empty answer or any other single character asks again without a beep.
  }
}

}  // namespace twl
