// Start-up of the designer: the first values of every global, the graphics mode, the pin
// circle and the palette table, then the main menu.
#pragma once

#include <functional>
#include <optional>

#include "core/program.h"

namespace twl {

// The designer's program entry.
Status StartUp(Machine& machine);

// What a program entry may give the designer besides the machine (the web page gives both).
struct StartOptions {
  // A design to draw at once in place of the main menu, as "G" draws a file it has read: into
  // the record, into the design state, into the drawing of its type.
  std::optional<DesignNumbers> first_design;
  // Told of the program state once it exists, before the first screen, so that the entry can
  // read the current design from it while the designer runs (and the page give it a design
  // to draw as its last one).
  std::function<void(Program&)> started;
  // The palette (1..3) in force from the start, as if chosen in the palette menu.
  int first_palette = 1;
};
Status StartUp(Machine& machine, const StartOptions& options);

}  // namespace twl
