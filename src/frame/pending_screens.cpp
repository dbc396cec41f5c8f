// Screens of the frame still to be built (replaced one by one as they are written).
#include "frame/exit_screen.h"
#include "frame/not_built.h"

namespace twl {

Next ShowExitScreen(Program& program) { return NotBuiltYet(program); }

}  // namespace twl
