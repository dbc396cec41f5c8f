// The designer's one program state: every global of the design, the options, the palette and
// the disk dialogues, by the names the design gives them, created once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/pin_table.h"
#include "platform/machine.h"

namespace twl {

// Design type codes.
constexpr std::int16_t kTriangleDesign = 1010;
constexpr std::int16_t kOneLineDesign = 1020;
constexpr std::int16_t kTwoLineDesign = 1030;

// A design's 22 numbers (entries 1..22; entry 0 is not used).
using DesignNumbers = std::array<float, 23>;

// The values of DiskStep, the step of the disk dialogues that the error handler goes on from.
constexpr float kDeleteStep = 0;    // the delete dialogue, and no dialogue yet since start-up
constexpr float kGetStep = 8;       // the get dialogue
constexpr float kListingStep = 20;  // a listing of the design files (none found: code 53)
constexpr float kSaveStep = 25;     // the save dialogue

struct Program {
  explicit Program(Machine& machine_in) : machine(machine_in) {}

  Machine& machine;

  // The current design.
  std::int16_t DesignType = kTriangleDesign;
  std::int16_t LineLength1 = 0;
  std::int16_t LineLength2 = 0;
  float Rotations = 0;
  std::int16_t RotationIndex = 0;
  std::int16_t ColorCount = 0;
  std::array<std::int16_t, 17> ColorList{};  // positions 1..16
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

// What runs next: each screen runs to its end and names the screen that follows; a null run
// ends the program.
struct Next {
  Next (*run)(Program&) = nullptr;
};

}  // namespace twl
