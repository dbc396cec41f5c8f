// The view delay after a drawing and the colour rotation that spins a finished design.
#pragma once

#include "frame/program.h"

namespace twl {

Next ViewDesign(Program& program);
Next RotateColors(Program& program);

}  // namespace twl
