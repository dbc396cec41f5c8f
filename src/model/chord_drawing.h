// Drawing a chord between two points of the pin table: what the drawings show on the machine's
// screen, what the screen-exact export draws on a screen of its own, and what the benchmarks
// feed to a renderer. Anything with the screen's DrawLine(x1, y1, x2, y2, attribute) can be
// drawn on.
#pragma once

#include <cstddef>

#include "model/chord_walk.h"
#include "model/pin_table.h"

namespace twl {

template <typename Canvas>
void DrawChord(Canvas& canvas, const PinCoordinates& pins, const Chord& chord) {
  // The walk hands on only pins 0..629, the bounds of the pin table.
  const auto from = static_cast<std::size_t>(chord.start_pin);
  const auto to = static_cast<std::size_t>(chord.end_pin);
  canvas.DrawLine(pins[1][from], pins[2][from], pins[1][to], pins[2][to], chord.attribute);
}

}  // namespace twl
