// Screens of the palettes still to be built (replaced as they are written).
#include "frame/not_built.h"
#include "palette/palette_menu.h"

namespace twl {

Next ShowPaletteMenu(Program& program) { return NotBuiltYet(program); }

}  // namespace twl
