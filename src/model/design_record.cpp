// The record's slots and the two conversions that walk them.
#include "model/design_record.h"

#include <cstddef>
#include <cstdint>

#include "numbers/numbers.h"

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

Status LoadValue(float value, std::int16_t& global) {
  const Outcome<std::int16_t> whole = ToInt16(value);
  if (!whole) return whole.stop();
  global = *whole;
  return {};
}
Status LoadValue(float value, DesignKind& global) {
  const Outcome<std::int16_t> whole = ToInt16(value);
  if (!whole) return whole.stop();
  global = DesignKindOf(*whole);
  return {};
}
Status LoadValue(float value, float& global) {
  global = value;
  return {};
}

// A global as the record holds it: the type as its type code.
float SlotValue(std::int16_t global) {
  return static_cast<float>(global);
}
float SlotValue(DesignKind global) {
  return static_cast<float>(TypeCodeOf(global));
}
float SlotValue(float global) {
  return global;
}

// The slots are fixed entries 1..22 of the record.
float Slot(const DesignNumbers& record, int slot) {
  return record[static_cast<std::size_t>(slot)];
}

}  // namespace

DesignNumbers RecordOf(const DesignState& design) {
  DesignNumbers record{};
  ForEachSlot(design, [&record](int slot, auto value) {
    record[static_cast<std::size_t>(slot)] = SlotValue(value);
  });
  return record;
}

Status LoadRecord(const DesignNumbers& record, DesignState& design) {
  // Slot by slot: a slot that does not fit stops the loading there.
  Status loaded;
  ForEachSlot(design, [&](int slot, auto& global) {
    if (loaded) loaded = LoadValue(Slot(record, slot), global);
  });
  return loaded;
}

Status LoadShownValues(const DesignNumbers& record, DesignState& design) {
  Status loaded;
  ForEachSlot(design, [&](int slot, auto& global) {
    if (loaded && slot >= kLineLength1Slot && slot <= kColorCountSlot) {
      loaded = LoadValue(Slot(record, slot), global);
    }
  });
  return loaded;
}

}  // namespace twl
