// The colour rotation: the finished design seems to spin while the palette colours of its
// attributes move along the colour list, one palette write and one pause at a time. "," slows
// it, "." speeds it up (never below a pause of 5), "Q" puts the palette back.
#include <cstdint>

#include "core/palettes.h"
#include "core/screens.h"
#include "model/rotation_step.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr std::int16_t kShortestPauseUnits = 5;

// Writes the shifted colours until "Q" is pressed.
void SpinUntilQuit(Program& program) {
  Machine& m = program.machine;
  const int count = program.ColorCount;
  std::int16_t rotation_delay_units = program.SCRD;
  for (;;) {
    for (int shift = 0; shift < count; ++shift) {
      for (int position = 1; position <= count; ++position) {
        const int target = RotationTarget(shift, position, count);
        m.SetPaletteEntry(OrThrow(At(program.ColorList, target)),
                          OrThrow(At(program.RotationColors, position)));
        const Key key = m.PollKey();
        if (key == "Q") return;
        if (key == ",") {
          rotation_delay_units = OrThrow(CheckedAdd(rotation_delay_units, program.PDSI));
        } else if (key == ".") {
          rotation_delay_units = OrThrow(CheckedSub(rotation_delay_units, program.PDSI));
          if (rotation_delay_units < kShortestPauseUnits)
            rotation_delay_units = kShortestPauseUnits;
        }
        // The new pause applies from the pause that follows the key.
        m.SetCursor(3, 70);
        m.PrintNumber(rotation_delay_units);
        m.Pause(rotation_delay_units);
      }
    }
  }
}

// Puts the palette named by PaletteNumber back in force (palette 3 for any number other than 1
// and 2) with the prompt colour that goes with it.
void RestorePalette(Program& program) {
  const std::int16_t number =
      program.PaletteNumber == 1 || program.PaletteNumber == 2 ? program.PaletteNumber : 3;
  ApplyPalette(program, number);
  program.PaletteNumber = number;
  program.machine.SetTextColor(number == 1 ? 14 : 15, 0);
}

}  // namespace

Next RotateColors(Program& program) {
  // A colour count below 1 can only come from a design file, whose drawing drew nothing. The
  // rotation would then make no palette write and poll no key, spinning without a way out, so
  // it ends at once, as if "Q" had been pressed: palette put back, then the data table.
  if (program.ColorCount >= 1) {
    // The colours the active palette gives the design's attributes, taken before any write.
    for (int position = 1; position <= program.ColorCount; ++position) {
      OrThrow(Store(program.RotationColors, position,
                    OrThrow(At(program.PaletteTable, OrThrow(At(program.ColorList, position))))));
    }
    program.machine.ShowActivity(program.DataFileName, "spinning");
    SpinUntilQuit(program);
  }
  RestorePalette(program);
  return {ShowDataTable};
}

}  // namespace twl
