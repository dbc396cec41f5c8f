// The four pages behind the options menu: the two Time Delays Set Function pages and the two
// Automatic Program Flow pages.
#pragma once

#include "frame/program.h"

namespace twl {

// The view delay VDTD (1 second or more).
Next ShowTimeDelaysPage1(Program& program);
// The rotation delay's start SCRD (10 or more) and step PDSI (5 or more).
Next ShowTimeDelaysPage2(Program& program);
// What the keys do while a design is drawn, viewed and spun.
Next ShowAutoFlowPage1(Program& program);
// The automatic rotation flag ARCF: "ON", "OFF", or "QUIT"/"MENU" for the main menu.
Next ShowAutoFlowPage2(Program& program);

}  // namespace twl
