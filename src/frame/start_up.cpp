// The start-up sequence of the designer.
#include "frame/start_up.h"

#include "core/screens.h"
#include "frame/dispatcher.h"

namespace twl {

namespace {

// From the graphics mode on, every failure reaches the error handler; a display that cannot
// enter the mode is reported there as the wrong adapter.
Next EnterGraphicsMode(Program& program) {
  SetUpDesigner(program);
  return {ShowMainMenu};
}

}  // namespace

void StartUp(Machine& machine) {
  Program program(machine);
  program.PaletteNumber = 1;
  program.DesignType = kTriangleDesign;
  program.VDTD = 10;
  program.SCRD = 50;
  program.PDSI = 5;
  program.DataFileName = "NONAME.T^W";
  program.ARCF = false;
  RunDispatcher(program, {EnterGraphicsMode});
}

}  // namespace twl
