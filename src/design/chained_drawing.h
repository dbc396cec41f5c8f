// The one-line and two-line drawings: chords chained end to start.
#pragma once

#include "frame/program.h"

namespace twl {

Next DrawOneLineDesign(Program& program);
Next DrawTwoLineDesign(Program& program);

}  // namespace twl
