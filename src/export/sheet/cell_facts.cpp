// A cell's facts, from the winding list of its design.
#include "export/sheet/cell_facts.h"

#include <cstdio>

#include "export/design/walked_chords.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

std::optional<CellFacts> FactsOf(const DesignState& design, const ColorValues& colors,
                                 const std::optional<Length>& diameter,
                                 const BudgetOptions& budget) {
  const Outcome<std::vector<WalkedChord>> walked = WalkAllChords(WindingDesign{design});
  // A design that fails to walk has no facts at all, not a count of the pins reached before the
  // failure.
  if (!walked) return std::nullopt;
  CellFacts facts;
  facts.pins_used = static_cast<int>(PinLoadsOf(*walked).UsedPins().size());
  // Without a diameter thread_mm stays empty, and FactPieces then gives the pins alone.
  if (diameter) {
    const WindingList list = BuildWindingList(*walked, colors, *diameter, WindingOrder::kWalk);
    facts.thread_mm = BudgetOf(list, budget).design.total_mm;
    facts.unit = diameter->unit;
  }
  return facts;
}

std::vector<std::string> FactPieces(const CellFacts& facts) {
  std::vector<std::string> pieces;
  if (facts.thread_mm) {
    // The unit the diameter was given in picks the unit printed: 303850 mm becomes "303.85 m" for
    // a metric diameter and "332.29 yd" for one in inches or yards.
    const bool inches = facts.unit == LengthUnit::kInch || facts.unit == LengthUnit::kYard;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s",
                  inches ? *facts.thread_mm / 914.4 : *facts.thread_mm / 1000, inches ? "yd" : "m");
    pieces.emplace_back(text);
  }
  // The pins come last and are always present, so the list is never empty; 1 gives "1 pin", 0
  // gives "0 pins".
  pieces.push_back(std::to_string(facts.pins_used) + (facts.pins_used == 1 ? " pin" : " pins"));
  return pieces;
}

}  // namespace twl::exporter
