// The numbers of a design as fields a person sets one by one (the page's studio): each field's
// name, its words, the design types it belongs to and the range the designer's own entry takes
// (the parameter entry's and the colour selection's), in one table; and the design that a set of
// field values makes, or for each value that does not fit, why.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_state.h"
#include "numbers/result.h"

namespace twl {

// A number field of a design.
struct FieldRule {
  std::string_view name;   // "length1", as scripts and the page's fields know it
  std::string_view label;  // "Length of line 1"
  double lowest = 0;
  double highest = 0;
  bool whole = true;              // a whole number (else single precision, as typed in)
  std::array<bool, 3> used_by{};  // by the kinds of kDrawnKinds, in their order
};

// The number fields in the order the designer asks them; the colours and the palette after.
const std::vector<FieldRule>& DesignFieldRules();

// The colour list: 1..kColorPositions attributes 0..15.
constexpr int kLowestAttribute = 0;
constexpr int kHighestAttribute = 15;

// Whether the field `rule` is one of the numbers a design of `kind` is drawn with.
bool FieldUsedBy(const FieldRule& rule, DesignKind kind);

// The letter a kind's design code starts with (T, O, W) and the words for it ("triangle").
char KindLetter(DesignKind kind);
std::string_view KindWords(DesignKind kind);

// A design as its fields hold it: each number as typed (a field a kind does not use is left
// out of the design, which holds 0 there as the designer's entry leaves it).
struct DesignFields {
  DesignKind kind = DesignKind::kTriangle;
  double length1 = 0;
  double length2 = 0;
  double rotations = 0;
  double index = 0;
  std::vector<int> colors;
};

// Done when `value` fits `rule`, else why not ("runs from 1 to 628", "is a whole number").
Done CheckField(const FieldRule& rule, double value);

// Done when `colors` is a colour list TWL takes, else why not.
Done CheckColors(const std::vector<int>& colors);

// The design the fields make, a field the kind does not use held as 0. The first field that
// does not fit fails, its message "NAME: why"; a design whose numbers fit but that TWL would not
// draw as it stands (no first chord, a walk that fails) fails with "design: why".
Result<DesignState> DesignOfFields(const DesignFields& fields);

// The fields of a design (the numbers a kind does not use as the design holds them).
DesignFields FieldsOfDesign(const DesignState& design);

}  // namespace twl
