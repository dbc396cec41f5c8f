// The designer's one error handler: a message for the failure's code, a key, and the place to
// go on (the main menu or the start of the disk dialogue that was running).
#pragma once

#include "frame/program.h"

namespace twl {

Next HandleError(Program& program, int code);

// The message of every code without one of its own: "Data Entry Error - Try Again" with the
// code, a key, then the main menu.
Next ShowGeneralError(Program& program, int code);

}  // namespace twl
