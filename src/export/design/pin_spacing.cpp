// The closest neighbours among a board's pins.
#include "export/design/pin_spacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/design/true_circle.h"

namespace twl::exporter {

// Finds the smallest step between neighbouring pins and converts between that gap, the straight
// distance and the circle's diameter. The overload for marks turns them into pin numbers first.
int ClosestGap(const std::vector<int>& pins) {
  if (pins.empty()) return 1;
  if (pins.size() == 1) return kPins;
  int closest = kPins;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const int next = pins[(i + 1) % pins.size()];
    // The last pin is paired with the first across the top: from 628 to 1 is (1 - 628 + 628) % 628
    // = 1.
    closest = std::min(closest, (next - pins[i] + kPins) % kPins);
  }
  return std::max(closest, 1);
}

int ClosestGap(const std::vector<bool>& pins) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    if (pins[i]) numbers.push_back(static_cast<int>(i) + 1);
  }
  return pins.empty() ? 1 : ClosestGap(numbers);
}

double GapSpacing(double diameter_mm, int gap) {
  // The cap at 314 gaps gives the full diameter; a lone pin's gap of 628 would give a sine near 0.
  return diameter_mm * std::sin(std::numbers::pi * std::min(gap, kPins / 2) / kPins);
}

double DiameterForGap(double spacing_mm, int gap) {
  return spacing_mm / std::sin(std::numbers::pi * std::min(gap, kPins / 2) / kPins);
}

double RoundedUp(double mm, LengthUnit unit) {
  const double step_mm = unit == LengthUnit::kInch   ? kMillimetresPerInch / 10   // 0.1 in
                         : unit == LengthUnit::kYard ? kMillimetresPerYard / 100  // 0.01 yd
                                                     : 1;                         // 1 mm
  // The 1e-9 stops rounding noise just above a step from adding another.
  return std::ceil(mm / step_mm - 1e-9) * step_mm;
}

}  // namespace twl::exporter
