// The help menu's "M" page: how to print the user manual, and the question that starts the
// manual printer DOCLST as a child program.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowManualPrintPage(Program& program);

}  // namespace twl
