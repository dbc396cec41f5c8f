// The help menu, its help screens, the notice page and the manual print.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowHelpMenu(Program& program);

}  // namespace twl
