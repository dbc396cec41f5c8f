// The Automatic Program Flow function: a page about the keys while a design is drawn, viewed
// and spun, then the page that sets the automatic rotation flag ARCF.
#include <string>

#include "core/screens.h"
#include "core/typed_answers.h"
#include "help/option_texts.h"
#include "help/text_rows.h"
#include "numbers/numbers.h"

namespace twl {

Next ShowAutoFlowPage1(Program& program) {
  Machine& m = program.machine;
  StartPage(m, "  Automatic Program Flow Select Function:");
  WriteRows(m, AutoFlowPage1Text());
  WriteRow(m, 24, kPressAnyKey);
  if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  return {ShowAutoFlowPage2};
}

Next ShowAutoFlowPage2(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    StartPage(m, "  Screen 2  Automatic Program Flow Select Function:");
    WriteRows(m, AutoFlowPage2Text());
    AdvanceToRow(m, 8);
    // Compared exactly: "on" or "Off" are refused like any other answer.
    const Outcome<std::string> answered = InputAnswer(m, "  Set Automatic Rotate Colors Flag = ");
    if (!answered) return answered.stop();
    const std::string& answer = *answered;
    if (answer == "QUIT" || answer == "MENU") return {ShowMainMenu};
    if (answer != "ON" && answer != "OFF") {
      m.Beep();
      continue;
    }
    program.ARCF = answer == "ON";
    WriteRow(m, 10, "  ARCF is now set to  " + answer);
    WriteRows(m, AutoFlowPage2Closing());
    WriteRow(m, 17, kPressAnyKey);
    if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
    return {ShowOptionsMenu};
  }
}

}  // namespace twl
