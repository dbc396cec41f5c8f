// The time delays and options menu.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowOptionsMenu(Program& program);

}  // namespace twl
