// The entry of a new design's numbers: chord lengths, rotations and (triangle) rotational index.
#pragma once

#include "frame/program.h"

namespace twl {

Next EnterTriangleParameters(Program& program);
Next EnterOneLineParameters(Program& program);
Next EnterTwoLineParameters(Program& program);

}  // namespace twl
