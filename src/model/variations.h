// The variations of a design: the designs that differ from it in one way (the rotational index,
// a line length or the rotations stepped, the colour list turned or two neighbours swapped, the
// design type changed where its numbers fit), each one TWL draws with the same chord walk. The
// export's contact sheet lays them out, and the page's explorer takes the same list, so both
// show the same neighbourhood of a design in the same order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/design_state.h"
#include "numbers/result.h"

namespace twl {

// What a variation changes.
enum class VariedValue { kIndex, kLength1, kLength2, kRotations, kColors, kColorSwap, kType };

// One variation: the design, what was changed, and the value it was changed to (the index, the
// length or the rotations; the turn of the colour list by so many positions; the first of the
// two swapped positions; the new design type code).
struct Variation {
  DesignState design;
  VariedValue varied = VariedValue::kIndex;
  double value = 0;
};

// The designer's ranges for a design's numbers, as its parameter entry takes them: lengths and
// the rotational index 1..628, rotations .001..500.
constexpr double kFewestRotations = 0.001;
constexpr double kMostRotations = 500;

// True when `design` is drawn as it stands: a known type, a colour count of 1..16 with colours
// 0..15 (it has a design code), a triangle with a first chord (else TWL draws demonstration 1
// in its place), and a chord walk that lays at least one pass without failing (walked to its end
// only when its numbers leave the pins' range: within it no pass fails).
bool IsDrawnDesign(const DesignState& design);

// The cells of the sheet and of the explorer's first grid when nothing else is asked.
constexpr int kDefaultVariationCount = 48;

// Up to `count` variations of `design`, distinct from it and from each other, nearest first
// within each kind: about a third the rotational index stepped (triangles), then each line
// length, the rotations, the colour list turned and swapped, and the other design types. A kind
// that runs out leaves its share to the others. Only designs IsDrawnDesign takes.
std::vector<Variation> DefaultVariations(const DesignState& design,
                                         int count = kDefaultVariationCount);

// A range of one value: FROM..TO by STEP (STEP above 0; FROM above TO counts down).
struct VariationRange {
  VariedValue varied = VariedValue::kIndex;  // kIndex, kLength1, kLength2, kRotations, kColours
  double from = 0;
  double to = 0;
  double step = 1;
};

// The most cells a range may ask for.
constexpr int kMostRangeCells = 1024;

// "index=1..12", "length1=100..140:5", "rotations=0.5..5:0.5", "colours=0..3" (the colour list
// turned by 0..3 positions): a failure saying why for other text, a step that is not above 0,
// whole-number values that are not whole, a turn of the colours outside -32768..32767, or more
// than kMostRangeCells values.
Result<VariationRange> ParseVariationRange(std::string_view text);

// The designs of `range` around `design`, in the order of the range, the design itself
// included where the range passes its value; values outside the designer's ranges and designs
// that do not draw are left out. A failure saying why when the value is not part of the
// design's type (the rotational index of a one- or two-line design, the second length of a
// one-line design).
Result<std::vector<Variation>> RangeVariations(const DesignState& design,
                                               const VariationRange& range);

// The short code of a design ("T-120-120-5-4-68C8"), or "" when it has none.
std::string CodeOfDesign(const DesignState& design);

}  // namespace twl
