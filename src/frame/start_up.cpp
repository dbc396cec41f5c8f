// The start-up sequence of the designer.
#include "frame/start_up.h"

#include <cstdint>

#include "core/design_file.h"
#include "core/palettes.h"
#include "core/screens.h"
#include "frame/dispatcher.h"

namespace twl {

namespace {

// The graphics mode, with the palette of PaletteNumber in force when it is not the mode's own.
void SetUpWithPalette(Program& program) {
  SetUpDesigner(program);
  if (program.PaletteNumber == 1) return;
  ApplyPalette(program, program.PaletteNumber);
  program.machine.SetTextColor(PromptAttribute(program), 0);
}

// From the graphics mode on, every failure reaches the error handler; a display that cannot
// enter the mode is reported there as the wrong adapter.
Next EnterGraphicsMode(Program& program) {
  SetUpWithPalette(program);
  return {ShowMainMenu};
}

// The same, then the design already in the record is loaded and drawn, as the get dialogue
// draws a file it has read; one that does not load or draw goes to the error handler.
Next EnterGraphicsModeAndDraw(Program& program) {
  SetUpWithPalette(program);
  LoadDesign(program);
  return RedisplayLastDesign(program);
}

}  // namespace

void StartUp(Machine& machine) {
  StartUp(machine, StartOptions{});
}

void StartUp(Machine& machine, const StartOptions& options) {
  Program program(machine);
  program.PaletteNumber = static_cast<std::int16_t>(options.first_palette);
  program.DesignType = kTriangleDesign;
  program.VDTD = 10;
  program.SCRD = 50;
  program.PDSI = 5;
  program.DataFileName = "NONAME.T^W";
  program.ARCF = false;
  if (options.started) options.started(program);
  if (options.first_design) {
    program.DesignRecord = *options.first_design;
    RunDispatcher(program, {EnterGraphicsModeAndDraw});
  } else {
    RunDispatcher(program, {EnterGraphicsMode});
  }
}

}  // namespace twl
