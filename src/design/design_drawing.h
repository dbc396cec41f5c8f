// What every drawing does with the current design: the DesignRecord snapshot, and the passes of
// its chord walk drawn on the screen with a progress count and one key poll per pass.
#pragma once

#include "core/program.h"
#include "model/chord_walk.h"

namespace twl {

// The snapshot every drawing takes at its start: DesignRecord := the record of the current design.
void TakeDesignRecord(Program& program);

// Clears the screen and draws the current design in `mode` pass by pass. After each pass it
// shows "DRAWLP" and the pass number at row 3, column 5 and polls one key: "M" or "Q" stops the
// drawing and goes to the data table. When every pass is drawn (or there is none) it goes on to
// the view delay.
Next DrawDesignPasses(Program& program, DesignKind mode);

}  // namespace twl
