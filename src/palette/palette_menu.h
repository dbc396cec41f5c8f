// The palette menu.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowPaletteMenu(Program& program);

}  // namespace twl
