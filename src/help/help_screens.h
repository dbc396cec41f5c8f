// The help screens: the pages of one function's explanation, then the help menu again.
#pragma once

#include "frame/program.h"

namespace twl {

// Shows each page of the help screen of menu letter `key` until a key is pressed, then names
// the help menu.
Next ShowHelpPages(Program& program, char key);

// The same as a screen of its own, so that the help menu can name it.
template <char kKey>
Next ShowHelpScreen(Program& program) {
  return ShowHelpPages(program, kKey);
}

}  // namespace twl
