// Start-up of the designer: the first values of every global, the graphics mode, the pin
// circle and the palette table, then the main menu.
#pragma once

#include "core/program.h"

namespace twl {

// The designer's program entry.
void StartUp(Machine& machine);

}  // namespace twl
