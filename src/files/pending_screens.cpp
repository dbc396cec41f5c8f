// Screens of the design files still to be built (replaced one by one as they are written).
#include "files/disk_dialogues.h"
#include "frame/not_built.h"

namespace twl {

Next SaveDialogue(Program& program) { return NotBuiltYet(program); }
Next GetDialogue(Program& program) { return NotBuiltYet(program); }
Next DeleteDialogue(Program& program) { return NotBuiltYet(program); }

}  // namespace twl
