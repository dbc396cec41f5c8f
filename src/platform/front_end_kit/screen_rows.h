// The screen's text as a person reads it: every cell read back from its pixels, in UTF-8.
#pragma once

#include <string>

#include "platform/machine/screen.h"

namespace twl {

// The 25 rows of 80 characters as read back from the screen, in UTF-8, each ended by "\n".
std::string ScreenText(const Screen& screen);

}  // namespace twl
