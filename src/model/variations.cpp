// The variations of a design, each checked by the chord walk the drawings use.
#include "model/variations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/chord_walk.h"
#include "model/demo_table.h"
#include "model/design_code.h"
#include "model/design_record.h"
#include "model/pin_table.h"
#include "model/rotation_step.h"

namespace twl {

namespace {

// A length or the rotational index as the designer takes it.
bool IsPinNumber(double value) {
  return value >= 1 && value <= kPinCount;
}

// A turn of the colour list by so many positions, as a 16-bit whole number.
bool IsTurn(double value) {
  return value >= -32768 && value <= 32767;
}

bool IsRotations(double value) {
  // Single-precision bounds, as the parameter entry compares them.
  const auto rotations = static_cast<float>(value);
  return !(rotations > static_cast<float>(kMostRotations) ||
           rotations < static_cast<float>(kFewestRotations));
}

// Whether `varied` is one of the numbers a design of `type` draws with.
bool IsPartOf(VariedValue varied, DesignKind type) {
  switch (varied) {
    case VariedValue::kIndex:
      return type == DesignKind::kTriangle;
    case VariedValue::kLength2:
      return type != DesignKind::kOneLine;
    case VariedValue::kLength1:
    case VariedValue::kRotations:
    case VariedValue::kColors:
    case VariedValue::kColorSwap:
    case VariedValue::kType:
      break;
  }
  return true;
}

// `design` with the one value changed; nothing when the value is outside the designer's range.
std::optional<DesignState> Changed(const DesignState& design, VariedValue varied, double value) {
  DesignState changed = design;
  switch (varied) {
    case VariedValue::kIndex:
    case VariedValue::kLength1:
    case VariedValue::kLength2: {
      if (!IsPinNumber(value)) return std::nullopt;
      const auto number = static_cast<std::int16_t>(value);
      if (varied == VariedValue::kIndex) changed.RotationIndex = number;
      if (varied == VariedValue::kLength1) changed.LineLength1 = number;
      if (varied == VariedValue::kLength2) changed.LineLength2 = number;
      break;
    }
    case VariedValue::kRotations:
      if (!IsRotations(value)) return std::nullopt;
      changed.Rotations = static_cast<float>(value);
      break;
    case VariedValue::kColors: {
      // Turned as the colour rotation turns it: position p takes the colour `turn` on from it.
      const int count = design.ColorCount;
      if (count < 1 || count > kColorPositions || !IsTurn(value)) return std::nullopt;
      const int turn = ((static_cast<int>(value) % count) + count) % count;
      for (int p = 1; p <= count; ++p) {
        changed.ColorList[static_cast<std::size_t>(p)] =
            design.ColorList[static_cast<std::size_t>(RotationTarget(turn, p, count))];
      }
      break;
    }
    case VariedValue::kColorSwap: {
      if (!(value >= 1 && value < design.ColorCount)) return std::nullopt;
      const auto first = static_cast<std::size_t>(value);
      std::swap(changed.ColorList[first], changed.ColorList[first + 1]);
      break;
    }
    case VariedValue::kType: {
      // A type takes the numbers it draws with; the others are cleared as its entry clears them.
      const DesignKind type = DesignKindOf(static_cast<std::int16_t>(value));
      changed.DesignType = type;
      if (type != DesignKind::kTriangle) changed.RotationIndex = 0;
      if (type == DesignKind::kOneLine) changed.LineLength2 = 0;
      const bool fits = IsPinNumber(changed.LineLength1) &&
                        (type == DesignKind::kOneLine || IsPinNumber(changed.LineLength2)) &&
                        (type != DesignKind::kTriangle || IsPinNumber(changed.RotationIndex));
      if (!fits) return std::nullopt;
      break;
    }
  }
  return changed;
}

// The candidates of one kind, nearest first: +1, -1, +2, -2, ... steps of the value, every
// turn and swap of the colour list, every other type.
std::vector<double> CandidateValues(const DesignState& design, VariedValue varied) {
  std::vector<double> values;
  const auto steps = [&values](double base, double step, int most) {
    for (int k = 1; k <= most; ++k) {
      values.push_back(base + k * step);
      values.push_back(base - k * step);
    }
  };
  switch (varied) {
    case VariedValue::kIndex:
      steps(design.RotationIndex, 1, kPinCount);
      break;
    case VariedValue::kLength1:
      steps(design.LineLength1, 1, kPinCount);
      break;
    case VariedValue::kLength2:
      steps(design.LineLength2, 1, kPinCount);
      break;
    case VariedValue::kRotations: {
      // Whole rotations from 2 on; below that, quarters of the design's own.
      const double rotations = design.Rotations;
      steps(rotations, rotations >= 2 ? 1 : rotations / 4, 64);
      break;
    }
    case VariedValue::kColors:
      for (int turn = 1; turn < design.ColorCount; ++turn) values.push_back(turn);
      break;
    case VariedValue::kColorSwap:
      for (int first = 1; first < design.ColorCount; ++first) values.push_back(first);
      break;
    case VariedValue::kType:
      for (const DesignKind type : kDrawnKinds) {
        if (type != design.DesignType) values.push_back(TypeCodeOf(type));
      }
      break;
  }
  return values;
}

struct KindShare {
  VariedValue varied;
  int weight;  // how many it takes in each round of the share-out
};

// The kinds in the order the sheet shows them; the index is the most telling change.
constexpr std::array<KindShare, 7> kShares = {{
    {VariedValue::kIndex, 4},
    {VariedValue::kLength1, 2},
    {VariedValue::kLength2, 2},
    {VariedValue::kRotations, 2},
    {VariedValue::kColors, 1},
    {VariedValue::kColorSwap, 1},
    {VariedValue::kType, 1},
}};

bool IsWhole(double value) {
  return std::isfinite(value) && value == std::floor(value);
}

// A number as written (strtod rather than from_chars, which the web edition's library lacks for
// reals; the programs keep the C locale, so the point is a point).
std::optional<double> ParseNumber(std::string_view text) {
  const std::string copy(text);
  if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front()))) return std::nullopt;
  char* stop = nullptr;
  const double value = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool IsDrawnDesign(const DesignState& design) {
  if (CodeOfDesign(design).empty()) return false;
  if (design.DesignType == DesignKind::kTriangle && DrawsDemonstrationInstead(design)) return false;
  Outcome<ChordWalk> walk = ChordWalk::Of(WindingDesign{design});
  if (!walk || walk->PassCount() < 1) return false;
  if (walk->StaysOnThePins()) return true;
  for (int pass = 1; pass <= walk->PassCount(); ++pass) {
    if (!walk->WalkPass([](const Chord&) {})) return false;
  }
  return true;
}

std::string CodeOfDesign(const DesignState& design) {
  return EncodeDesignCode(RecordOf(design)).value_or("");
}

std::vector<Variation> DefaultVariations(const DesignState& design, int count) {
  struct Kind {
    VariedValue varied;
    int weight;
    std::vector<double> candidates;
    std::size_t next = 0;  // the next candidate to try
    std::vector<Variation> taken;
  };
  std::vector<Kind> kinds;
  for (const KindShare& share : kShares) {
    if (!IsPartOf(share.varied, design.DesignType)) continue;
    kinds.push_back({share.varied, share.weight, CandidateValues(design, share.varied), 0, {}});
  }
  std::vector<DesignState> seen = {design};
  int taken = 0;
  // Round by round, each kind takes up to its weight of new designs until the count is reached
  // or every kind has run out.
  for (bool any = true; any && taken < count;) {
    any = false;
    for (Kind& kind : kinds) {
      for (int n = 0; n < kind.weight && taken < count;) {
        if (kind.next >= kind.candidates.size()) break;
        const double value = kind.candidates[kind.next++];
        const std::optional<DesignState> changed = Changed(design, kind.varied, value);
        if (!changed || std::find(seen.begin(), seen.end(), *changed) != seen.end() ||
            !IsDrawnDesign(*changed)) {
          continue;
        }
        seen.push_back(*changed);
        kind.taken.push_back({*changed, kind.varied, value});
        ++n;
        ++taken;
        any = true;
      }
      if (kind.next < kind.candidates.size()) any = true;
    }
  }
  std::vector<Variation> variations;
  for (const Kind& kind : kinds) {
    variations.insert(variations.end(), kind.taken.begin(), kind.taken.end());
  }
  return variations;
}

Result<VariationRange> ParseVariationRange(std::string_view text) {
  const auto refuse = [text](const std::string& why) {
    return Failed("--vary \"" + std::string(text) + "\": " + why);
  };
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    return refuse("not WHAT=FROM..TO[:STEP] (index, length1, length2, rotations, colours)");
  }
  const std::string_view what = text.substr(0, equals);
  VariationRange range;
  if (what == "index") {
    range.varied = VariedValue::kIndex;
  } else if (what == "length1") {
    range.varied = VariedValue::kLength1;
  } else if (what == "length2") {
    range.varied = VariedValue::kLength2;
  } else if (what == "rotations") {
    range.varied = VariedValue::kRotations;
  } else if (what == "colours" || what == "colors") {
    range.varied = VariedValue::kColors;
  } else {
    return refuse("\"" + std::string(what) +
                  "\" is none of index, length1, length2, rotations, colours");
  }
  std::string_view span = text.substr(equals + 1);
  const std::size_t colon = span.find(':');
  if (colon != std::string_view::npos) {
    const std::optional<double> step = ParseNumber(span.substr(colon + 1));
    if (!step || !(*step > 0)) return refuse("the step must be a number above 0");
    range.step = *step;
    span = span.substr(0, colon);
  }
  const std::size_t dots = span.find("..");
  const std::string_view from_text = dots == std::string_view::npos ? span : span.substr(0, dots);
  const std::string_view to_text = dots == std::string_view::npos ? span : span.substr(dots + 2);
  const std::optional<double> from = ParseNumber(from_text);
  const std::optional<double> to = ParseNumber(to_text);
  if (!from || !to) return refuse("not FROM..TO[:STEP] with numbers, such as 1..12 or 1..5:0.5");
  range.from = *from;
  range.to = *to;
  if (range.varied != VariedValue::kRotations &&
      !(IsWhole(range.from) && IsWhole(range.to) && IsWhole(range.step))) {
    return refuse("the " + std::string(what) + " takes whole numbers");
  }
  // A turn of the colour list is counted round the list, so any whole number would do; it is
  // held to the machine's 16-bit whole numbers, which give every turn a list can take.
  if (range.varied == VariedValue::kColors) {
    const std::string_view outside = !IsTurn(range.from) ? from_text
                                     : !IsTurn(range.to) ? to_text
                                                         : std::string_view();
    if (!outside.empty()) {
      return refuse("the " + std::string(what) + " " + std::string(outside) +
                    " is outside -32768..32767");
    }
  }
  if (std::abs(range.to - range.from) / range.step + 1 > kMostRangeCells + 1e-9) {
    return refuse("more than " + std::to_string(kMostRangeCells) + " cells");
  }
  return range;
}

Result<std::vector<Variation>> RangeVariations(const DesignState& design,
                                               const VariationRange& range) {
  if (!IsPartOf(range.varied, design.DesignType)) {
    return Failed(range.varied == VariedValue::kIndex
                      ? "only a triangle design has a rotational index"
                      : "a one-line design has no second line length");
  }
  std::vector<Variation> variations;
  const double direction = range.to >= range.from ? 1 : -1;
  // Each value from its own multiple of the step, so that no error adds up along the range.
  // At most kMostRangeCells, also for a range the parser did not check (the span counted as a
  // real first, so that no span too long for an int is converted to one).
  const double steps = std::floor(std::abs(range.to - range.from) / range.step + 1e-9);
  const int cells = steps < kMostRangeCells ? static_cast<int>(steps) + 1 : kMostRangeCells;
  for (int i = 0; i < cells; ++i) {
    const double value = range.from + direction * i * range.step;
    const std::optional<DesignState> changed = Changed(design, range.varied, value);
    if (changed && IsDrawnDesign(*changed)) variations.push_back({*changed, range.varied, value});
  }
  return variations;
}

}  // namespace twl
