// The designer's one program state: every global of the design, the options, the palette and
// the disk dialogues, by the names the design gives them, created once at start-up; and Next,
// the screen that follows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/design_record.h"
#include "model/design_state.h"
#include "model/pin_table.h"
#include "platform/machine/machine.h"

namespace twl {

// The values of DiskStep, the step of the disk dialogues that the error handler goes on from.
constexpr float kDeleteStep = 0;    // the delete dialogue, and no dialogue yet since start-up
constexpr float kGetStep = 8;       // the get dialogue
constexpr float kListingStep = 20;  // a listing of the design files (none found: code 53)
constexpr float kSaveStep = 25;     // the save dialogue

// The current design's numbers (DesignType, LineLength1, ... ColorList) are the program's own
// fields, inherited from the design state, so a Program is a DesignState wherever one is asked.
struct Program : DesignState {
  explicit Program(Machine& machine_in) : machine(machine_in) {}

  Machine& machine;

  // The current design's name.
  std::string DataFileName = "NONAME.T^W";
  DesignNumbers DesignRecord{};   // the snapshot every drawing takes and a save writes
  DesignNumbers PreviewRecord{};  // a file's numbers shown by the delete dialogue

  // The pin circle: PinTable[1][p] is the x and PinTable[2][p] the y of pin p (1..628); row 0
  // and pins 0 and 629 stay 0.
  PinCoordinates PinTable{};

  // Palettes.
  std::int16_t PaletteNumber = 1;
  std::array<std::int16_t, 16> PaletteTable{};    // colour value of each attribute 0..15
  std::array<std::int16_t, 17> RotationColors{};  // positions 1..16

  // Options.
  std::int16_t VDTD = 10;  // view design time delay, seconds
  std::int16_t SCRD = 50;  // start colour rotation delay, delay units
  std::int16_t PDSI = 5;   // precision delay step increment, delay units
  bool ARCF = false;       // automatic rotate colours flag

  // Disk dialogues and the error handler.
  float DiskStep = kDeleteStep;
  bool DirectoryFull = false;
  float ErrorCode = 0;
};

// Enters the graphics mode with yellow text and fills the pin table and the palette table (with
// palette 1, which the mode's own palette equals), as start-up does before the main menu.
Status SetUpDesigner(Program& program);

// What runs next: each screen runs to its end and names the screen that follows, or hands on
// why it stopped short: a failure (the dispatcher gives it to the error handler) or the
// program's end. A null run without a stop ends the program too.
struct Next {
  using Run = Next (*)(Program&);
  Next() = default;
  Next(Run run_in) : run(run_in) {}      // NOLINT: a screen is what follows
  Next(Stop stop_in) : stop(stop_in) {}  // NOLINT: so is a stop
  Run run = nullptr;
  std::optional<Stop> stop;
};

}  // namespace twl
