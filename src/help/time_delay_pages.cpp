// The Time Delays Set Function: the view delay on its first page, the start and the step of
// the colour rotation's delay on its second. A typed value is checked against its minimum and
// only then stored, so a refused value never stays in force, not even when the page asked again
// ends in an overflow; a refused value beeps and the page starts again. A typed
// value that does not fit 16 bits is an overflow (6): the dialogue ends in the error handler
// and the setting keeps its value, since nothing is stored before the conversion succeeded.
#include <cstdint>
#include <string_view>

#include "core/screens.h"
#include "core/typed_answers.h"
#include "help/option_texts.h"
#include "help/text_rows.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

// "  VDTD is now set to  10 seconds.": the number carries its own blanks.
void WriteConfirmation(Machine& m, int row, std::string_view label, std::int16_t value,
                       std::string_view unit) {
  AdvanceToRow(m, row);
  m.PrintText(label);
  m.PrintNumber(static_cast<int>(value));
  m.PrintText(unit);
  m.EndLine();
}

}  // namespace

Next ShowTimeDelaysPage1(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    StartPage(m, "  Time Delays Set Function:");
    WriteRows(m, TimeDelaysPage1Text());
    AdvanceToRow(m, 13);
    const Outcome<std::int16_t> typed_view_delay =
        InputWholeNumber(m, "  New Value For View Design Time Delay = ");
    if (!typed_view_delay) return typed_view_delay.stop();
    const std::int16_t view_delay = *typed_view_delay;
    if (view_delay < 1) {
      m.Beep();
      continue;
    }
    program.VDTD = view_delay;
    WriteConfirmation(m, 15, "  VDTD is now set to ", program.VDTD, "seconds.");
    WriteRow(m, 17, "  Press Any Key to Continue Time Delays Set Function");
    if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
    return {ShowTimeDelaysPage2};
  }
}

Next ShowTimeDelaysPage2(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    StartPage(m, "  Screen 2  Time Delays Set Function:");
    WriteRows(m, TimeDelaysPage2Text());
    AdvanceToRow(m, 12);
    const Outcome<std::int16_t> typed_start_delay =
        InputWholeNumber(m, "  New Value For Start Color Rotation Delay = ");
    if (!typed_start_delay) return typed_start_delay.stop();
    const std::int16_t start_delay = *typed_start_delay;
    if (start_delay < 10) {
      m.Beep();
      continue;
    }
    program.SCRD = start_delay;
    WriteConfirmation(m, 14, "  SCRD is now set to ", program.SCRD, "integer value.");
    AdvanceToRow(m, 16);
    const Outcome<std::int16_t> typed_delay_step =
        InputWholeNumber(m, "  New Value For Precision Delay Step Increment = ");
    if (!typed_delay_step) return typed_delay_step.stop();
    const std::int16_t delay_step = *typed_delay_step;
    // A refused step asks for the start value again as well: the whole page starts over.
    if (delay_step < 5) {
      m.Beep();
      continue;
    }
    program.PDSI = delay_step;
    WriteConfirmation(m, 18, "  PDSI is now set to ", program.PDSI, "integer value.");
    WriteRow(m, 20, kPressAnyKey);
    if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
    return {ShowOptionsMenu};
  }
}

}  // namespace twl
