// The directory list of the get and delete dialogues, and its read-back from the screen that
// tells how full the list area is.
#pragma once

#include "core/program.h"

namespace twl {

// Clears the screen, lists the design files from row 3 on (code 53 when there is none), finds
// the free-bytes line again on the screen, erases it and sets DirectoryFull.
Status ListDesignFiles(Program& program);

// The row (4..19) whose columns 1..20 hold the "Bytes" of the free-bytes line, or 0.
int FindFreeBytesRow(const Machine& machine);

}  // namespace twl
