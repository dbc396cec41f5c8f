// The pass count of a design and the mode it is wound in.
#include "model/chord_walk.h"

namespace twl {

Outcome<DesignKind> WindingDesign::mode() const {
  const std::optional<DesignKind> mode = DrawnKind(DesignType);
  if (!mode) return Fail(ErrorCode::kNotADesignFile);
  return *mode;
}

Outcome<std::int16_t> PassCount(const WindingDesign& design) {
  // The products are exact in extended precision; only the rounded count must fit 16 bits.
  const Real colors = design.ColorCount;
  Real divisor = colors;
  const Outcome<DesignKind> mode = design.mode();
  if (!mode) return mode.stop();
  switch (*mode) {
    case DesignKind::kTriangle:
      divisor = colors * design.RotationIndex;
      break;
    case DesignKind::kOneLine:
      break;
    case DesignKind::kTwoLine:
      divisor = 2 * colors;
      break;
  }
  const Outcome<Real> per_rotation = Divide(kPinCount, divisor);
  if (!per_rotation) return per_rotation.stop();
  return ToInt16(*per_rotation * static_cast<Real>(design.Rotations));
}

}  // namespace twl
