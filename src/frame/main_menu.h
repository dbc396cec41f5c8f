// The main menu, the hub of the designer, and its "L" function.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowMainMenu(Program& program);
// Draws the current design again from the globals, by DesignType.
Next RedisplayLastDesign(Program& program);

}  // namespace twl
