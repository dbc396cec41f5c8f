// The pin circle: where each of the 628 pins stands on the screen, as a value that any code can
// compute and hold, with or without a program state.
#pragma once

#include <array>
#include <cstdint>

namespace twl {

constexpr int kPinCount = 628;

// PinTable[1][p] is the x and PinTable[2][p] the y of pin p (1..628); row 0 and pins 0 and 629
// stay 0, so those two pins stand at the point (0, 0).
using PinCoordinates = std::array<std::array<std::int16_t, kPinCount + 2>, 3>;

// The 628 pins of the circle: pin 1 at the top, clockwise.
PinCoordinates ComputePinTable();

}  // namespace twl
