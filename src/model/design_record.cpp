// The record's slots and the two conversions that walk them.
#include "model/design_record.h"

#include <cstddef>
#include <cstdint>

#include "platform/numbers.h"

namespace twl {

namespace {

// Hands each slot of the record to `visit` with the global it holds, in record order: the one
// place where a slot is tied to its global.
template <typename Design, typename Visit>
void ForEachSlot(Design& design, Visit&& visit) {
  visit(kTypeSlot, design.DesignType);
  visit(kLineLength1Slot, design.LineLength1);
  visit(kLineLength2Slot, design.LineLength2);
  visit(kRotationsSlot, design.Rotations);
  visit(kRotationIndexSlot, design.RotationIndex);
  visit(kColorCountSlot, design.ColorCount);
  for (int position = 1; position <= kColorPositions; ++position) {
    visit(kFirstColorSlot + position - 1, design.ColorList[static_cast<std::size_t>(position)]);
  }
}

void LoadValue(float value, std::int16_t& global) {
  global = ToInt16(value);
}
void LoadValue(float value, float& global) {
  global = value;
}

}  // namespace

DesignNumbers RecordOf(const DesignState& design) {
  DesignNumbers record{};
  ForEachSlot(design, [&record](int slot, auto value) { At(record, slot) = value; });
  return record;
}

void LoadRecord(const DesignNumbers& record, DesignState& design) {
  ForEachSlot(design, [&record](int slot, auto& global) { LoadValue(At(record, slot), global); });
}

void LoadShownValues(const DesignNumbers& record, DesignState& design) {
  ForEachSlot(design, [&record](int slot, auto& global) {
    if (slot >= kLineLength1Slot && slot <= kColorCountSlot) LoadValue(At(record, slot), global);
  });
}

}  // namespace twl
