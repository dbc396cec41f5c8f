// The designer's state as start-up leaves it.
#include "core/program.h"

#include "core/palettes.h"

namespace twl {

void SetUpDesigner(Program& program) {
  Machine& m = program.machine;
  m.SetDisplayMode(DisplayMode::kGraphics);
  m.SetTextColor(14, 0);
  program.PinTable = ComputePinTable();
  program.PaletteTable = kPalettes[0];  // the mode's own palette holds the same values
}

}  // namespace twl
