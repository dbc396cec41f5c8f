// The dispatcher: runs screen after screen, and sends every failure to the error handler.
#pragma once

#include "core/program.h"

namespace twl {

// Runs from `first` until a screen names no successor or the program ends; that end (its exit
// status), or done when no screen follows.
Status RunDispatcher(Program& program, Next first);

}  // namespace twl
