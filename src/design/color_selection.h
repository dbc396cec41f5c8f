// The choice of a design's colours, one selection per drawing mode.
#pragma once

#include "frame/program.h"

namespace twl {

Next SelectTriangleColors(Program& program);
Next SelectOneLineColors(Program& program);
Next SelectTwoLineColors(Program& program);

}  // namespace twl
