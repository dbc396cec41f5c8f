// Laying out the pin circle.
#include "model/pin_table.h"

#include <cmath>
#include <cstddef>

namespace twl {

PinCoordinates ComputePinTable() {
  PinCoordinates table{};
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
    table[1][static_cast<std::size_t>(pin)] = static_cast<std::int16_t>(x);
    table[2][static_cast<std::size_t>(pin)] = static_cast<std::int16_t>(y);
  }
  return table;
}

}  // namespace twl
