// Counting the thread ends at each pin.
#include "export/design/pin_loads.h"

#include <algorithm>

namespace twl::exporter {

// Counts both ends of each walked chord in PinLoadsOf, then answers from those counts which pins
// are used and which are busiest.
std::vector<int> PinLoads::UsedPins() const {
  std::vector<int> pins;
  for (int pin = 1; pin <= kPins; ++pin) {
    if (EndsAt(pin) > 0) pins.push_back(pin);
  }
  return pins;
}

int PinLoads::Most() const {
  return *std::max_element(ends.begin(), ends.end());
}

std::vector<int> PinLoads::BusiestPins() const {
  std::vector<int> pins;
  const int most = Most();
  // Without a chord every pin would tie at 0 and count as busiest.
  if (most == 0) return pins;
  for (int pin = 1; pin <= kPins; ++pin) {
    if (EndsAt(pin) == most) pins.push_back(pin);
  }
  return pins;
}

PinLoads PinLoadsOf(const std::vector<WalkedChord>& chords) {
  PinLoads loads;
  for (const WalkedChord& walked : chords) {
    // RealPin keeps the index in 0..627, so pin 0 counts at [627].
    ++loads.ends[static_cast<std::size_t>(RealPin(walked.chord.start_pin) - 1)];
    ++loads.ends[static_cast<std::size_t>(RealPin(walked.chord.end_pin) - 1)];
  }
  return loads;
}

}  // namespace twl::exporter
