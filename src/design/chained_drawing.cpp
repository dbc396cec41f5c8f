// The one-line and two-line drawings: each chord, or pair of chords, starts where the one before
// it ended.
#include "core/screens.h"
#include "design/design_drawing.h"

namespace twl {

Next DrawOneLineDesign(Program& program) {
  TakeDesignRecord(program);
  return DrawDesignPasses(program, DesignKind::kOneLine);
}

Next DrawTwoLineDesign(Program& program) {
  TakeDesignRecord(program);
  return DrawDesignPasses(program, DesignKind::kTwoLine);
}

}  // namespace twl
