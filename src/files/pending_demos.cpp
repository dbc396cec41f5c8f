// The demonstration designs, still to be built.
#include "files/demo_designs.h"
#include "frame/not_built.h"

namespace twl {

Next ShowDemoMenu(Program& program) { return NotBuiltYet(program); }
Next RunDemoDesign(Program& program, int) { return NotBuiltYet(program); }

}  // namespace twl
