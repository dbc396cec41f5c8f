// Setting a demonstration into a design.
#include "model/demo_table.h"

#include "platform/numbers.h"

namespace twl {

void TakeDemonstration(const DemoDesign& demo, DesignState& design) {
  const DesignState& numbers = demo.numbers;
  design.DesignType = numbers.DesignType;
  design.LineLength1 = numbers.LineLength1;
  design.LineLength2 = numbers.LineLength2;
  design.Rotations = numbers.Rotations;
  design.RotationIndex = numbers.RotationIndex;
  for (int position = 1; position <= numbers.ColorCount; ++position) {
    At(design.ColorList, position) = At(numbers.ColorList, position);
  }
  design.ColorCount = numbers.ColorCount;
}

}  // namespace twl
