// What a contact sheet's cell says of its design besides its code: the pins it winds round and,
// on a circle of a given diameter, the thread to buy for it, reckoned as the winding list
// reckons them (the list's walk order and thread budget), so a cell and `twl-export list` of
// its code give the same numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/screen/screen_raster.h"
#include "export/winding/thread_budget.h"
#include "model/design_state.h"

namespace twl::exporter {

struct CellFacts {
  int pins_used = 0;
  std::optional<double> thread_mm;  // the thread to buy, with a diameter
  LengthUnit unit = LengthUnit::kMillimetre;
};

// The facts of `design`; nothing when it does not walk.
std::optional<CellFacts> FactsOf(const DesignState& design, const ColorValues& colors,
                                 const std::optional<Length>& diameter,
                                 const BudgetOptions& budget);

// The facts as the cell prints them, each a piece of its own: "303.85 m" (metres, or yards for a
// diameter in inches, as the list gives a whole thread) with a diameter, then "420 pins".
std::vector<std::string> FactPieces(const CellFacts& facts);

}  // namespace twl::exporter
