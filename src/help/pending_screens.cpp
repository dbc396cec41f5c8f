// Screens of the options and help still to be built (replaced as they are written).
#include "frame/not_built.h"
#include "help/help_menu.h"
#include "help/options_menu.h"

namespace twl {

Next ShowOptionsMenu(Program& program) { return NotBuiltYet(program); }
Next ShowHelpMenu(Program& program) { return NotBuiltYet(program); }

}  // namespace twl
