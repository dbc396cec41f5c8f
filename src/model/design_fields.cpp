// The studio's fields of a design, their ranges those of the designer's entry.
#include "model/design_fields.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/pin_table.h"
#include "model/variations.h"

namespace twl {

namespace {

// A number as the designer prints it in its ranges ("1", ".001", "500").
std::string Printed(double value) {
  std::string text = std::to_string(value);
  // std::to_string writes six decimals, so 500 is "500.000000". Stripping stops at the point,
  // which keeps the zeros of 500 itself; the point goes next.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  // Turns "0.001" into ".001". A plain 0 has lost its point by now and stays "0".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return text;
}

// The kind's index in kDrawnKinds, which is also its index in a rule's used_by.
std::size_t KindPlace(DesignKind kind) {
  for (std::size_t i = 0; i < kDrawnKinds.size(); ++i) {
    if (kDrawnKinds[i] == kind) return i;
  }
  // A kind not in the list is treated like the first one, so callers that must refuse it test
  // IsDrawnKind beforehand.
  return 0;
}

}  // namespace

// Built on the first call and shared afterwards. The order of the rows matters: DesignOfFields
// pairs them with its values by position and picks rows 0, 1 and 3 by number.
const std::vector<FieldRule>& DesignFieldRules() {
  // Lengths and the index are pins of the circle; the index turns only triangles, a second
  // length is drawn by triangles and two-line designs.
  static const std::vector<FieldRule> rules = {
      {"length1", "Length of line 1", 1, kPinCount, true, {true, true, true}},
      {"length2", "Length of line 2", 1, kPinCount, true, {true, false, true}},
      {"rotations", "Rotations", kFewestRotations, kMostRotations, false, {true, true, true}},
      {"index", "Rotational index", 1, kPinCount, true, {true, false, false}},
  };
  return rules;
}

bool FieldUsedBy(const FieldRule& rule, DesignKind kind) {
  return rule.used_by[KindPlace(kind)];
}

// These letters must agree with kTypes in design_code.cpp, or the two files would name a kind
// differently.
char KindLetter(DesignKind kind) {
  switch (kind) {
    case DesignKind::kOneLine:
      return 'O';
    case DesignKind::kTwoLine:
      return 'W';
    case DesignKind::kTriangle:
      break;
  }
  return 'T';
}

std::string_view KindWords(DesignKind kind) {
  switch (kind) {
    case DesignKind::kOneLine:
      return "one-line";
    case DesignKind::kTwoLine:
      return "two-line";
    case DesignKind::kTriangle:
      break;
  }
  return "triangle";
}

// The message leaves out the field's name, which DesignOfFields puts in front.
Done CheckField(const FieldRule& rule, double value) {
  const std::string range = "runs from " + Printed(rule.lowest) + " to " + Printed(rule.highest);
  // Tested first because a NaN compares false with both bounds and would pass the single-precision
  // test below.
  if (!std::isfinite(value)) return Failed("is not a number (it " + range + ")");
  if (rule.whole) {
    // Comes before the range, so 0.5 for a length is told it must be whole, not that it is too
    // small.
    if (value != std::floor(value)) return Failed("is a whole number (it " + range + ")");
    if (value < rule.lowest || value > rule.highest) return Failed(range);
    return {};
  }
  // Single-precision bounds, as the parameter entry compares them, so the ends are taken.
  const auto typed = static_cast<float>(value);
  // The double 0.001 and the float nearest to it differ slightly; with both sides as floats, a
  // typed value equal to a bound is accepted.
  if (typed > static_cast<float>(rule.highest) || typed < static_cast<float>(rule.lowest)) {
    return Failed(range);
  }
  return {};
}

// Checks the count and each code's range; repeated colours are allowed.
Done CheckColors(const std::vector<int>& colors) {
  if (colors.empty()) return Failed("needs at least one colour");
  if (colors.size() > static_cast<std::size_t>(kColorPositions)) {
    return Failed("holds at most " + std::to_string(kColorPositions) + " colours");
  }
  for (const int color : colors) {
    if (color < kLowestAttribute || color > kHighestAttribute) {
      return Failed("takes colour codes from " + std::to_string(kLowestAttribute) + " to " +
                    std::to_string(kHighestAttribute));
    }
  }
  return {};
}

Result<DesignState> DesignOfFields(const DesignFields& fields) {
  // Has to come first, as FieldUsedBy would judge an unknown kind by the first kind's rules.
  if (!IsDrawnKind(fields.kind)) return Failed("type: is triangle, one-line or two-line");
  DesignState design;
  design.DesignType = fields.kind;
  // In the order of DesignFieldRules, so that values[i] is checked by rules[i].
  const std::array<double, 4> values = {fields.length1, fields.length2, fields.rotations,
                                        fields.index};
  const std::vector<FieldRule>& rules = DesignFieldRules();
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // A field the kind does not use may hold anything, even a NaN, without a failure.
    if (!FieldUsedBy(rules[i], fields.kind)) continue;
    const Done fits = CheckField(rules[i], values[i]);
    if (!fits) return Failed(std::string(rules[i].name) + ": " + fits.message());
  }
  const Done colors = CheckColors(fields.colors);
  if (!colors) return Failed("colours: " + colors.message());
  // The cast relies on the loop above: a used value is already known to be whole and in range, and
  // an unused one, which was not checked, becomes 0 without being cast.
  const auto whole = [&](std::size_t i) {
    return FieldUsedBy(rules[i], fields.kind) ? static_cast<std::int16_t>(values[i])
                                              : std::int16_t{0};
  };
  design.LineLength1 = whole(0);
  design.LineLength2 = whole(1);
  // Needs no used-by test, since the table gives the rotations to all three kinds and they were
  // checked above.
  design.Rotations = static_cast<float>(fields.rotations);
  design.RotationIndex = whole(3);
  design.ColorCount = static_cast<std::int16_t>(fields.colors.size());
  for (std::size_t p = 0; p < fields.colors.size(); ++p) {
    // Colour-list positions start at 1, so the first colour goes to position 1 and entry 0 is left
    // alone.
    design.ColorList[p + 1] = static_cast<std::int16_t>(fields.colors[p]);
  }
  // Comes last because it judges the finished design: numbers that each fit their range can still
  // make one that is not drawn.
  if (!IsDrawnDesign(design)) {
    return Failed("design: TWL draws another design in its place, or none");
  }
  return design;
}

// Copies without checking, so the fields of an unfit design can fail when given back to
// DesignOfFields.
DesignFields FieldsOfDesign(const DesignState& design) {
  DesignFields fields;
  fields.kind = design.DesignType;
  fields.length1 = design.LineLength1;
  fields.length2 = design.LineLength2;
  fields.rotations = design.Rotations;
  fields.index = design.RotationIndex;
  // The second bound keeps the reading inside the list if the design's count is too large; a count
  // of 0 or less gives no colours.
  for (int p = 1; p <= design.ColorCount && p <= kColorPositions; ++p) {
    fields.colors.push_back(design.ColorList[static_cast<std::size_t>(p)]);
  }
  return fields;
}

}  // namespace twl
