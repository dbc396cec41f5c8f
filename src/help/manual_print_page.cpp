// The manual print page: the two ways to print the manual, the question, and the run of the
// manual printer, after which the help menu comes back.
#include <string>

#include "core/screens.h"
#include "core/typed_answers.h"
#include "help/help_texts.h"
#include "help/text_rows.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

// A manual printer that could not be started at all: no command interpreter, one that cannot
// be started, or one that cannot run DOCLST. The error handler would take code 5 for the wrong
// display adapter and end the program, and code 53 into a disk dialogue; neither is what
// happened, so these two are told with the general message and its code, and the designer goes
// on at the main menu as after any other failure.
Next RunManualPrinter(Program& program) {
  Machine& m = program.machine;
  // The manual printer owns screen and printer until it ends.
  if (const Status ran = m.RunChildProgram("DOCLST"); !ran) {
    const Stop stop = ran.stop();
    if (!stop.is_end() &&
        (stop.code() == ErrorCode::kNotPossible || stop.code() == ErrorCode::kFileNotFound)) {
      return ShowGeneralError(program, stop.code());
    }
    return stop;
  }
  if (const Status waited = m.Wait(1); !waited) return waited.stop();
  return {ShowHelpMenu};
}

}  // namespace

Next ShowManualPrintPage(Program& program) {
  Machine& m = program.machine;
  StartPage(m, "  Print Out of Users Manual - Help Screen:");
  WriteRows(m, ManualPrintExplanation());
  for (;;) {
    // Six blanks wipe the end of the prompt, its "? " and the first two typed characters.
    if (const Status s = m.SetCursor(15, 55); !s) return s.stop();
    m.PrintText("      ");
    if (const Status s = m.SetCursor(15, 3); !s) return s.stop();
    const Outcome<std::string> answered =
        InputAnswer(m, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ");
    if (!answered) return answered.stop();
    const std::string& answer = *answered;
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
