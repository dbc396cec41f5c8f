// Setting a demonstration into a design.
#include "model/demo_table.h"

#include "numbers/numbers.h"

namespace twl {

void TakeDemonstration(const DemoDesign& demo, DesignState& design) {
  const DesignState& numbers = demo.numbers;
  design.DesignType = numbers.DesignType;
  design.LineLength1 = numbers.LineLength1;
  design.LineLength2 = numbers.LineLength2;
  design.Rotations = numbers.Rotations;
  design.RotationIndex = numbers.RotationIndex;
  // The table's own colour counts are within the list (at most 16).
  for (int position = 1; position <= numbers.ColorCount && InBounds(numbers.ColorList, position);
       ++position) {
    design.ColorList[static_cast<std::size_t>(position)] =
        numbers.ColorList[static_cast<std::size_t>(position)];
  }
  design.ColorCount = numbers.ColorCount;
}

}  // namespace twl
