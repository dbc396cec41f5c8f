// The save, get and delete dialogues for design files.
#pragma once

#include "frame/program.h"

namespace twl {

Next SaveDialogue(Program& program);
Next GetDialogue(Program& program);
Next DeleteDialogue(Program& program);

}  // namespace twl
