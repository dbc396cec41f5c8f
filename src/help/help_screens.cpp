// Showing a help screen page by page: each page starts on row 2 of a cleared screen and ends
// with "Press Any Key to Continue".
#include "core/screens.h"
#include "help/help_texts.h"

namespace twl {

Next ShowHelpPages(Program& program, char key) {
  Machine& m = program.machine;
  for (const HelpPage& page : HelpScreenFor(key).pages) {
    m.ClearScreen();
    m.EndLine();
    WriteRows(m, page.rows);
    if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  }
  return {ShowHelpMenu};
}

}  // namespace twl
