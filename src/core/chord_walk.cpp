// The pass count of a design and the mode of a design type code.
#include "core/chord_walk.h"

namespace twl {

std::optional<WindingMode> WindingModeOf(int design_type) {
  switch (design_type) {
    case 1010:
      return WindingMode::kTriangle;
    case 1020:
      return WindingMode::kOneLine;
    case 1030:
      return WindingMode::kTwoLine;
    default:
      return std::nullopt;
  }
}

std::int16_t PassCount(const WindingDesign& design) {
  // The products are exact in extended precision; only the rounded count must fit 16 bits.
  const Real colors = design.color_count;
  Real divisor = colors;
  switch (design.mode) {
    case WindingMode::kTriangle:
      divisor = colors * design.rotation_index;
      break;
    case WindingMode::kOneLine:
      break;
    case WindingMode::kTwoLine:
      divisor = 2 * colors;
      break;
  }
  return ToInt16(Divide(628, divisor) * static_cast<Real>(design.rotations));
}

}  // namespace twl
