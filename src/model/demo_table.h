// The four built-in demonstration designs, all triangles, as one constant table that the
// demonstration menu and the exporter both read, and the rule that sets one into a design.
#pragma once

#include <array>
#include <string_view>

#include "model/design_state.h"

namespace twl {

struct DemoDesign {
  std::string_view title;      // the menu's name for it
  std::string_view file_name;  // the name it shows on the data table
  // A triangle design; its colour positions beyond the colour count are not part of it.
  DesignState numbers;
};

// Demonstration n (1..4) is kDemoTable[n - 1].
inline constexpr std::array<DemoDesign, 4> kDemoTable = {{
    {"Classic Pattern No.1",
     "CLASSIC1.T^W",
     {DesignKind::kTriangle, 120, 120, 5, 4, 4, {0, 6, 8, 12, 8}}},
    {"Basket of Colors",
     "ROTATE7.T^W",
     {DesignKind::kTriangle, 2, 313, 1, 3, 7, {0, 4, 6, 14, 2, 9, 5, 8}}},
    {"Moving Rope Trick",
     "ROPE1.T^W",
     {DesignKind::kTriangle, 10, 50, 100, 12, 4, {0, 13, 5, 8, 8}}},
    {"Classic Pattern No.2",
     "CLASSIC2.T^W",
     {DesignKind::kTriangle, 240, 240, 10, 2, 4, {0, 4, 8, 14, 8}}},
}};

// Sets demonstration `demo` into `design`: its type, chord lengths, rotations, rotational index,
// colour count and the colours at positions 1..count; the positions beyond keep what they held.
void TakeDemonstration(const DemoDesign& demo, DesignState& design);

// The triangle drawing draws demonstration 1 in place of a design without a first chord (as
// right after start-up, before any design was made).
inline bool DrawsDemonstrationInstead(const DesignState& design) {
  return design.LineLength1 < 1;
}

}  // namespace twl
