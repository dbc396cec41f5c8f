// The colour rotation: the finished design seems to spin while the palette colours of its
// attributes move along the colour list, one palette write and one pause at a time. "," slows
// it, "." speeds it up (never below a pause of 5), "Q" puts the palette back.
#include <algorithm>
#include <cstdint>

#include "core/palettes.h"
#include "core/screens.h"
#include "model/rotation_step.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

constexpr std::int16_t kShortestPauseUnits = 5;

// Writes the shifted colours until "Q" is pressed.
Status SpinUntilQuit(Program& program) {
  Machine& m = program.machine;
  const int count = program.ColorCount;
  std::int16_t rotation_delay_units = program.SCRD;
  for (;;) {
    for (int shift = 0; shift < count; ++shift) {
      for (int position = 1; position <= count; ++position) {
        const int target = RotationTarget(shift, position, count);
        const Outcome<std::int16_t> attribute = At(program.ColorList, target);
        if (!attribute) return attribute.stop();
        const Outcome<std::int16_t> color = At(program.RotationColors, position);
        if (!color) return color.stop();
        if (const Status s = m.SetPaletteEntry(*attribute, *color); !s) return s;
        const Outcome<std::optional<Key>> key = m.PollKey();
        if (!key) return key.stop();
        if (IsKey(*key, 'Q')) return {};
        if (IsKey(*key, ',')) {
          const Outcome<std::int16_t> slower = CheckedAdd(rotation_delay_units, program.PDSI);
          if (!slower) return slower.stop();
          rotation_delay_units = *slower;
        } else if (IsKey(*key, '.')) {
          const Outcome<std::int16_t> faster = CheckedSub(rotation_delay_units, program.PDSI);
          if (!faster) return faster.stop();
          rotation_delay_units = std::max(*faster, kShortestPauseUnits);
        }
        // The new pause applies from the pause that follows the key.
        if (const Status s = m.SetCursor(3, 70); !s) return s;
        m.PrintNumber(rotation_delay_units);
        if (const Status s = m.Pause(rotation_delay_units); !s) return s;
      }
    }
  }
}

// Puts the palette named by PaletteNumber back in force (palette 3 for any number other than 1
// and 2) with the prompt colour that goes with it.
Status RestorePalette(Program& program) {
  const std::int16_t number =
      program.PaletteNumber == 1 || program.PaletteNumber == 2 ? program.PaletteNumber : 3;
  if (const Status s = ApplyPalette(program, number); !s) return s;
  program.PaletteNumber = number;
  return program.machine.SetTextColor(number == 1 ? 14 : 15, 0);
}

}  // namespace

Next RotateColors(Program& program) {
  // A colour count below 1 can only come from a design file, whose drawing drew nothing. The
  // rotation would then make no palette write and poll no key, spinning without a way out, so
  // it ends at once, as if "Q" had been pressed: palette put back, then the data table.
  if (program.ColorCount >= 1) {
    // The colours the active palette gives the design's attributes, taken before any write.
    for (int position = 1; position <= program.ColorCount; ++position) {
      const Outcome<std::int16_t> attribute = At(program.ColorList, position);
      if (!attribute) return attribute.stop();
      const Outcome<std::int16_t> color = At(program.PaletteTable, *attribute);
      if (!color) return color.stop();
      if (const Status s = Store(program.RotationColors, position, *color); !s) return s.stop();
    }
    program.machine.ShowActivity(program.DataFileName, "spinning");
    if (const Status s = SpinUntilQuit(program); !s) return s.stop();
  }
  if (const Status s = RestorePalette(program); !s) return s.stop();
  return {ShowDataTable};
}

}  // namespace twl
