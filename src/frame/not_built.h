// The answer of a menu letter whose screen is not there yet: a beep and the main menu again.
#pragma once

#include "frame/main_menu.h"

namespace twl {

inline Next NotBuiltYet(Program& program) {
  program.machine.Beep();
  return {ShowMainMenu};
}

}  // namespace twl
