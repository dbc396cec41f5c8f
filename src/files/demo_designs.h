// The four built-in demonstration designs and their menu.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowDemoMenu(Program& program);
// Sets the numbers of demonstration `number` (1..4) and starts its triangle drawing.
Next RunDemoDesign(Program& program, int number);

}  // namespace twl
