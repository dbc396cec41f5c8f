// The design record: a design's 22 numbers as single-precision reals, the snapshot every
// drawing takes and the content of a design file, with its slots named once here, and the
// conversions between a record and the design state.
#pragma once

#include <array>

#include "model/design_state.h"
#include "numbers/outcome.h"

namespace twl {

// Entries 1..22; entry 0 is not used.
using DesignNumbers = std::array<float, 23>;

constexpr int kRecordEntries = 22;

// The slots of a record: the design type, the chord lengths, the rotations, the rotational
// index, the colour count, then colour-list positions 1..16 in slots 7..22.
constexpr int kTypeSlot = 1;
constexpr int kLineLength1Slot = 2;
constexpr int kLineLength2Slot = 3;
constexpr int kRotationsSlot = 4;
constexpr int kRotationIndexSlot = 5;
constexpr int kColorCountSlot = 6;
constexpr int kFirstColorSlot = 7;

// State to record: every slot from its global, whole numbers as reals (held exactly), all 16
// colour positions whatever the colour count.
DesignNumbers RecordOf(const DesignState& design);

// Record to state, slot by slot in order: whole numbers rounded half to even, the rotations
// as they are. A value that does not fit 16 bits is an overflow (6), with the globals of the
// slots before it already assigned; to take a record whole or not at all, load it into a
// scratch state and assign that.
Status LoadRecord(const DesignNumbers& record, DesignState& design);

// The five values the data table and the delete dialogue show (slots 2..6: the chord lengths,
// the rotations, the rotational index, the colour count), loaded as LoadRecord loads them; the
// other globals of `design` are left alone.
Status LoadShownValues(const DesignNumbers& record, DesignState& design);

}  // namespace twl
