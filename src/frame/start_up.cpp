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
Status SetUpWithPalette(Program& program) {
  if (const Status set_up = SetUpDesigner(program); !set_up) return set_up;
  if (program.PaletteNumber == 1) return {};
  if (const Status applied = ApplyPalette(program, program.PaletteNumber); !applied) return applied;
  return program.machine.SetTextColor(PromptAttribute(program), 0);
}

// From the graphics mode on, every failure reaches the error handler; a display that cannot
// enter the mode is reported there as the wrong adapter.
Next EnterGraphicsMode(Program& program) {
  if (const Status set_up = SetUpWithPalette(program); !set_up) return set_up.stop();
  return {ShowMainMenu};
}

// The same, then the design already in the record is loaded and drawn, as the get dialogue
// draws a file it has read; one that does not load or draw goes to the error handler.
Next EnterGraphicsModeAndDraw(Program& program) {
  if (const Status set_up = SetUpWithPalette(program); !set_up) return set_up.stop();
  if (const Status loaded = LoadDesign(program); !loaded) return loaded.stop();
  return RedisplayLastDesign(program);
}

}  // namespace

Status StartUp(Machine& machine) {
  return StartUp(machine, StartOptions{});
}

Status StartUp(Machine& machine, const StartOptions& options) {
  Program program(machine);
  program.PaletteNumber = static_cast<std::int16_t>(options.first_palette);
  program.DesignType = DesignKind::kTriangle;
  program.VDTD = 10;
  program.SCRD = 50;
  program.PDSI = 5;
  program.DataFileName = "NONAME.T^W";
  program.ARCF = false;
  if (options.started) options.started(program);
  if (options.first_design) {
    program.DesignRecord = *options.first_design;
    return RunDispatcher(program, {EnterGraphicsModeAndDraw});
  }
  return RunDispatcher(program, {EnterGraphicsMode});
}

}  // namespace twl
