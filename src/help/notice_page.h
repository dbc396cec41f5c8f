// The help menu's "I" page: the notice about the programs' distribution terms.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowNoticePage(Program& program);

}  // namespace twl
