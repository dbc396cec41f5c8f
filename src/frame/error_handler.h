// The designer's one error handler: a message for the failure's code, a key, and the place to
// go on (the main menu or the start of the disk dialogue that was running).
#pragma once

#include "frame/program.h"

namespace twl {

Next HandleError(Program& program, int code);

}  // namespace twl
