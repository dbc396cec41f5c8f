// The triangle drawing: each colour winds a triangle, and each triangle starts RotationIndex
// pins on from the one before.
#include "core/screens.h"
#include "design/design_drawing.h"
#include "model/demo_table.h"

namespace twl {

Next DrawTriangleDesign(Program& program) {
  // No design yet (as right after start-up): demonstration 1 sets one and comes back here.
  if (DrawsDemonstrationInstead(program)) return RunDemoDesign(program, 1);
  program.DesignType = DesignKind::kTriangle;
  TakeDesignRecord(program);
  return DrawDesignPasses(program, DesignKind::kTriangle);
}

}  // namespace twl
