// The dispatcher: runs screen after screen, and sends every failure to the error handler.
#pragma once

#include "core/program.h"

namespace twl {

// Runs from `first` until a screen names no successor.
void RunDispatcher(Program& program, Next first);

}  // namespace twl
