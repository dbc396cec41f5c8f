// The start-up sequence of the designer.
#include "frame/start_up.h"

#include <cmath>

#include "frame/dispatcher.h"
#include "frame/main_menu.h"
#include "palette/palettes.h"

namespace twl {

void ComputePinTable(Program& program) {
  // The angle accumulates in single precision, 1.0003662 / 100 radians a pin, exactly as the
  // pins were first laid out; pin 1 is at the top and the pins run clockwise.
  float accumulator = 0.0f;
  const float quarter_turn = 1.5708f;
  for (int pin = 1; pin <= kPinCount; ++pin) {
    const float a = static_cast<float>(static_cast<double>(accumulator) / 100.0);
    const float b = static_cast<float>(static_cast<double>(a) - static_cast<double>(quarter_turn));
    accumulator = static_cast<float>(static_cast<double>(accumulator) + 1.0003662);
    const float sin_a = static_cast<float>(std::sin(static_cast<double>(a)));
    const float sin_b = static_cast<float>(std::sin(static_cast<double>(b)));
    const double x = std::floor(236.52172 * static_cast<double>(sin_a)) + 320;
    const double y = std::floor(171.0 * static_cast<double>(sin_b)) + 175;
    program.PinTable[1][static_cast<std::size_t>(pin)] = static_cast<std::int16_t>(x);
    program.PinTable[2][static_cast<std::size_t>(pin)] = static_cast<std::int16_t>(y);
  }
}

namespace {

// From the graphics mode on, every failure reaches the error handler; a display that cannot
// enter the mode is reported there as the wrong adapter.
Next EnterGraphicsMode(Program& program) {
  Machine& m = program.machine;
  m.SetDisplayMode(DisplayMode::kGraphics);
  m.SetTextColor(14, 0);
  ComputePinTable(program);
  program.PaletteTable = kPalettes[0];  // the mode's own palette holds the same values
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
