// The real pin circle a design is wound on: 628 equally spaced pins, pin 1 at the top, numbered
// clockwise. Unlike the screen's rounded pixels, pin p stands exactly (p - 1) / 628 of a turn
// clockwise from the top.
#pragma once

#include <cmath>
#include <numbers>

#include "model/pin_table.h"

namespace twl::exporter {

constexpr int kPins = kPinCount;

// The real pin of a walked pin number. A design from a file can reach pins 0 and 629, which
// the screen puts at its corner (0, 0); on a real circle they continue the numbering: pin 0 is
// pin 628 and pin 629 is pin 1.
constexpr int RealPin(int pin) {
  return ((pin - 1) % kPins + kPins) % kPins + 1;
}

// The angle of pin `pin` clockwise from the top, in radians.
inline double PinAngle(int pin) {
  return 2 * std::numbers::pi * (RealPin(pin) - 1) / kPins;
}

struct Point {
  double x = 0;
  double y = 0;
};

// Pin `pin` on a circle of `radius` around (cx, cy), with y growing downwards as on a page.
inline Point PinPoint(int pin, double cx, double cy, double radius) {
  const double angle = PinAngle(pin);
  return {cx + radius * std::sin(angle), cy - radius * std::cos(angle)};
}

// The straight length of thread between two pins: 2 r sin(pi |from - to| / 628).
inline double ChordLength(int from, int to, double radius) {
  const int steps = std::abs(RealPin(from) - RealPin(to));
  return 2 * radius * std::sin(std::numbers::pi * steps / kPins);
}

// The shorter way round the rim from pin `from` to pin `to`: how many pin gaps it passes and
// whether it goes clockwise (the way the pins are numbered). Half-way round either way is the
// same length; it is then taken clockwise.
struct RimWay {
  int pins = 0;
  bool clockwise = true;
};
constexpr RimWay RimWayOf(int from, int to) {
  const int ahead = (RealPin(to) - RealPin(from) + kPins) % kPins;  // clockwise gaps
  if (ahead <= kPins - ahead) return {ahead, true};
  return {kPins - ahead, false};
}

// The distance between neighbouring pins on a circle of `diameter`, and the diameter that
// gives neighbours `spacing` apart.
inline double PinSpacing(double diameter) {
  return diameter * std::sin(std::numbers::pi / kPins);
}
inline double DiameterForSpacing(double spacing) {
  return spacing / std::sin(std::numbers::pi / kPins);
}

}  // namespace twl::exporter
