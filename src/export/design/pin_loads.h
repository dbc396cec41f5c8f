// The load on each pin of a design: how many thread ends meet there. Every chord ends at two
// pins, so each chord adds one end to the pin it starts from and one to the pin it goes to; a
// nail must hold as many threads as its pin's count. The pins with no end are the ones the
// design never winds round, which a board needs no nail for.
#pragma once

#include <array>
#include <vector>

#include "export/design/true_circle.h"
#include "export/design/walked_chords.h"

namespace twl::exporter {

struct PinLoads {
  std::array<int, kPins> ends{};  // pin p's thread ends at [p - 1]

  int EndsAt(int pin) const { return ends[static_cast<std::size_t>(RealPin(pin) - 1)]; }
  // The pins the design winds round (at least one end), in pin order.
  std::vector<int> UsedPins() const;
  // The most thread ends at one pin, and the pins that hold that many, in pin order.
  int Most() const;
  std::vector<int> BusiestPins() const;
};

// The thread ends of every chord of the walk, on the real pins (0 and 629 are 628 and 1).
PinLoads PinLoadsOf(const std::vector<WalkedChord>& chords);

}  // namespace twl::exporter
