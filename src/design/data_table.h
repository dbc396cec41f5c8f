// The data table: the numbers of the current design and the offer to save them.
#pragma once

#include "frame/program.h"

namespace twl {

Next ShowDataTable(Program& program);

}  // namespace twl
