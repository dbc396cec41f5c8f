// The manual printer, still to be built: it shows its screen and ends.
#include "manual/manual_printer.h"

namespace twl {

void PrintManual(Machine& machine) {
  machine.SetDisplayMode(DisplayMode::kText);
  machine.EndProgram();
}

}  // namespace twl
