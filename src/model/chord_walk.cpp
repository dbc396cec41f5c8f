// The pass count of a design and the mode of a design type code.
#include "model/chord_walk.h"

namespace twl {

std::optional<WindingMode> WindingModeOf(int design_type) {
  switch (design_type) {
    case kTriangleDesign:
      return WindingMode::kTriangle;
    case kOneLineDesign:
      return WindingMode::kOneLine;
    case kTwoLineDesign:
      return WindingMode::kTwoLine;
    default:
      return std::nullopt;
  }
}

std::int16_t DesignTypeOf(WindingMode mode) {
  switch (mode) {
    case WindingMode::kTriangle:
      break;
    case WindingMode::kOneLine:
      return kOneLineDesign;
    case WindingMode::kTwoLine:
      return kTwoLineDesign;
  }
  return kTriangleDesign;
}

Outcome<WindingMode> WindingDesign::mode() const {
  const std::optional<WindingMode> mode = WindingModeOf(DesignType);
  if (!mode) return Fail(ErrorCode::kNotADesignFile);
  return *mode;
}

Outcome<std::int16_t> PassCount(const WindingDesign& design) {
  // The products are exact in extended precision; only the rounded count must fit 16 bits.
  const Real colors = design.ColorCount;
  Real divisor = colors;
  const Outcome<WindingMode> mode = design.mode();
  if (!mode) return mode.stop();
  switch (*mode) {
    case WindingMode::kTriangle:
      divisor = colors * design.RotationIndex;
      break;
    case WindingMode::kOneLine:
      break;
    case WindingMode::kTwoLine:
      divisor = 2 * colors;
      break;
  }
  const Outcome<Real> per_rotation = Divide(kPinCount, divisor);
  if (!per_rotation) return per_rotation.stop();
  return ToInt16(*per_rotation * static_cast<Real>(design.Rotations));
}

}  // namespace twl
