// The exit screen: the closing notice page, then back to the operating system.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowExitScreen(Program& program);

}  // namespace twl
