// The triangle drawing.
#pragma once

#include "frame/program.h"

namespace twl {

Next DrawTriangleDesign(Program& program);

}  // namespace twl
