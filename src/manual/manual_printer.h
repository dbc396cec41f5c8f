// DOCLST, the manual printer: ten pages of 66 lines, with progress marks and a recovery page.
#pragma once

#include "platform/machine/machine.h"

namespace twl {

// The manual printer's program entry.
Status PrintManual(Machine& machine);

}  // namespace twl
