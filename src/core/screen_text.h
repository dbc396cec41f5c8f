// Writing on the screen as every screen does: text placed at a row and column, the full-block
// character, and the colour blocks of the 15 visible attributes under their numbers.
#pragma once

#include <array>
#include <string_view>

#include "model/design_state.h"
#include "platform/machine/machine.h"

namespace twl {

// Code page 437 character 219, the full block of the colour blocks and the name entry box.
inline constexpr char kFullBlock = static_cast<char>(219);

// `text` from `column` of `row` (1-based); the cursor stays after it.
Status PrintAt(Machine& m, int row, int column, std::string_view text);
// The same, followed by EndLine.
Status PrintLineAt(Machine& m, int row, int column, std::string_view text);

// Each gives back the failure of a position off the screen or a colour the mode lacks (5).

// A colour block: two full blocks side by side in `attribute` (on black), from `column` on.
Status ShowColorBlock(Machine& m, int row, int column, int attribute);

// The numbers 0..15 of the attributes on rows `row` and `row` + 1 from column 17, each row
// ended, and under each of 1..15 its block on row `row` + 2 (attribute 0 gets none: it would be
// black on black). The text colour is left at attribute 15.
Status ShowAttributeBlocks(Machine& m, int row);

// The five values of a design that the data table and the delete dialogue show, rows 9..13 from
// column 22, each after its label: the two chord lengths, the rotations, the rotational index
// and the colour count.
Status ShowDesignValues(Machine& m, const DesignState& design,
                        const std::array<std::string_view, 5>& labels);

}  // namespace twl
