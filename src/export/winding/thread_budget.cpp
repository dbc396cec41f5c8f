// Adding up the thread a winding takes.
#include "export/winding/thread_budget.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "export/design/colour_names.h"
#include "export/design/true_circle.h"

namespace twl::exporter {

double RimLength(int from, int to, double radius) {
  return 2 * std::numbers::pi * radius * RimWayOf(from, to).pins / kPins;
}

ThreadBudget BudgetOf(const WindingList& list, const BudgetOptions& options) {
  ThreadBudget budget;
  budget.options = options;
  const double radius = list.diameter.mm / 2;
  const bool rim = options.jumps == JumpThread::kAlongRim;
  for (const ColourTotal& total : list.colours) {
    ColourBudget colour;
    colour.attribute = total.attribute;
    colour.rgb = total.rgb;
    colour.chords = total.chords;
    colour.jumps = total.jumps;
    colour.chords_mm = total.length_mm;
    budget.colours.push_back(colour);
  }
  for (const WindingStep& step : list.steps) {
    if (!step.jump_from_pin || !rim) continue;
    for (ColourBudget& colour : budget.colours) {
      if (colour.attribute == step.attribute)
        colour.rim_mm += RimLength(*step.jump_from_pin, step.from_pin, radius);
    }
  }
  ColourBudget& sum = budget.design;
  sum.threads = 0;
  for (ColourBudget& colour : budget.colours) {
    colour.threads = 1 + (rim ? 0 : colour.jumps);
    colour.wraps = colour.chords + colour.jumps + 1;
    colour.wraps_mm = colour.wraps * options.wrap_mm;
    colour.tails_mm = colour.threads * options.tail_mm;
    const double before = colour.chords_mm + colour.rim_mm + colour.wraps_mm + colour.tails_mm;
    colour.reserve_mm = before * options.reserve_percent / 100;
    colour.total_mm = before + colour.reserve_mm;
    if (options.spool && options.spool->mm > 0) {
      // A hair over a whole spool from rounding in the sums is still that spool.
      colour.spools = static_cast<int>(std::ceil(colour.total_mm / options.spool->mm - 1e-9));
    }
    sum.chords += colour.chords;
    sum.jumps += colour.jumps;
    sum.threads += colour.threads;
    sum.wraps += colour.wraps;
    sum.chords_mm += colour.chords_mm;
    sum.rim_mm += colour.rim_mm;
    sum.wraps_mm += colour.wraps_mm;
    sum.tails_mm += colour.tails_mm;
    sum.reserve_mm += colour.reserve_mm;
    sum.total_mm += colour.total_mm;
    sum.spools += colour.spools;
  }
  return budget;
}

std::string RimWarning(const WindingList& list, const ThreadBudget& budget) {
  std::string colours;
  for (std::size_t i = 0; i < budget.colours.size() && i < list.colours.size(); ++i) {
    const ColourBudget& colour = budget.colours[i];
    if (!(colour.total_mm > 0) || colour.rim_mm <= kRimWarningShare * colour.total_mm) continue;
    const int percent = static_cast<int>(std::lround(100 * colour.rim_mm / colour.total_mm));
    colours += (colours.empty() ? "" : ", ") + std::to_string(colour.attribute) + " (" +
               std::string(ColourName(list.colours[i].value)) + ", " + std::to_string(percent) +
               "%)";
  }
  if (colours.empty()) return "";
  return "the rim carries more than a fifth of the thread of colour " + colours +
         "; --jumps cut cuts the thread at each jump and ties it on anew instead";
}

}  // namespace twl::exporter
