// Screens of the design engine still to be built (replaced one by one as they are written).
#include "design/chained_drawing.h"
#include "design/color_selection.h"
#include "design/data_table.h"
#include "design/parameter_entry.h"
#include "design/triangle_drawing.h"
#include "design/view_design.h"
#include "frame/not_built.h"

namespace twl {

// Stands in for the design screens: each function passes the program straight to NotBuiltYet and
// returns the Next it gives, so callers of these names can link before the real screen exists. The
// names have external linkage, and a program may hold only one definition of each, so a line here
// must go when the real screen is linked in.
Next EnterTriangleParameters(Program& program) { return NotBuiltYet(program); }
Next EnterOneLineParameters(Program& program) { return NotBuiltYet(program); }
Next EnterTwoLineParameters(Program& program) { return NotBuiltYet(program); }
Next SelectTriangleColors(Program& program) { return NotBuiltYet(program); }
Next SelectOneLineColors(Program& program) { return NotBuiltYet(program); }
Next SelectTwoLineColors(Program& program) { return NotBuiltYet(program); }
Next DrawTriangleDesign(Program& program) { return NotBuiltYet(program); }
Next DrawOneLineDesign(Program& program) { return NotBuiltYet(program); }
Next DrawTwoLineDesign(Program& program) { return NotBuiltYet(program); }
Next ViewDesign(Program& program) { return NotBuiltYet(program); }
Next RotateColors(Program& program) { return NotBuiltYet(program); }
Next ShowDataTable(Program& program) { return NotBuiltYet(program); }

}  // namespace twl
