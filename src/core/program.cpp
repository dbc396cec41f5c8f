// The designer's state as start-up leaves it.
#include "core/program.h"

#include "core/palettes.h"

namespace twl {

Status SetUpDesigner(Program& program) {
  Machine& m = program.machine;
  if (const Status entered = m.SetDisplayMode(DisplayMode::kGraphics); !entered) return entered;
  if (const Status colored = m.SetTextColor(14, 0); !colored) return colored;
  program.PinTable = ComputePinTable();
  program.PaletteTable = kPalettes[0];  // the mode's own palette holds the same values
  return {};
}

}  // namespace twl
