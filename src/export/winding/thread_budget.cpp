// Adding up the thread a winding takes.
#include "export/winding/thread_budget.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"

namespace twl::exporter {

double RimLength(int from, int to, double radius) {
  // The product is already a double when it is divided by kPins, so no fraction is lost: at radius
  // 100, 157 of 628 pins are a quarter of the rim, about 157.08.
  return 2 * std::numbers::pi * radius * RimWayOf(from, to).pins / kPins;
}

ThreadBudget BudgetOf(const WindingList& list, const BudgetOptions& options) {
  ThreadBudget budget;
  // The options travel with the result because BudgetLine reads the reserve and the spool from
  // them.
  budget.options = options;
  const double radius = list.diameter.mm / 2;
  const bool rim = options.jumps == JumpThread::kAlongRim;
  for (const ColorTotal& total : list.colors) {
    ColorBudget color;
    color.attribute = total.attribute;
    color.rgb = total.rgb;
    color.chords = total.chords;
    color.jumps = total.jumps;
    color.chords_mm = total.length_mm;
    budget.colors.push_back(color);
  }
  for (const WindingStep& step : list.steps) {
    // When jumps are cut no rim is added, so every colour's rim_mm stays 0.
    if (!step.jump_from_pin || !rim) continue;
    for (ColorBudget& color : budget.colors) {
      if (color.attribute == step.attribute)
        color.rim_mm += RimLength(*step.jump_from_pin, step.from_pin, radius);
    }
  }
  ColorBudget& sum = budget.design;
  // A ColorBudget starts with one thread, which is right for a colour but would make the sum one
  // too many.
  sum.threads = 0;
  for (ColorBudget& color : budget.colors) {
    // A colour with 10 chords and 3 jumps takes 14 wraps either way, but 1 thread when carried and
    // 4 when cut.
    color.threads = 1 + (rim ? 0 : color.jumps);
    color.wraps = color.chords + color.jumps + 1;
    color.wraps_mm = color.wraps * options.wrap_mm;
    color.tails_mm = color.threads * options.tail_mm;
    // The reserve is a percentage of everything before it, not of the final total: 1000 mm with
    // 15% adds 150 and makes 1150.
    const double before = color.chords_mm + color.rim_mm + color.wraps_mm + color.tails_mm;
    color.reserve_mm = before * options.reserve_percent / 100;
    color.total_mm = before + color.reserve_mm;
    // Without a spool of some length the count stays 0, and the division by its length is avoided.
    if (options.spool && options.spool->mm > 0) {
      // A hair over a whole spool from rounding in the sums is still that spool.
      color.spools = static_cast<int>(std::ceil(color.total_mm / options.spool->mm - 1e-9));
    }
    sum.chords += color.chords;
    sum.jumps += color.jumps;
    sum.threads += color.threads;
    sum.wraps += color.wraps;
    sum.chords_mm += color.chords_mm;
    sum.rim_mm += color.rim_mm;
    sum.wraps_mm += color.wraps_mm;
    sum.tails_mm += color.tails_mm;
    sum.reserve_mm += color.reserve_mm;
    sum.total_mm += color.total_mm;
    // Whole spools are summed, not lengths, since each colour needs its own: two colours that each
    // take 0.4 of a spool need 2, not 1.
    sum.spools += color.spools;
  }
  return budget;
}

std::string BudgetLine(const ThreadBudget& budget, LengthUnit unit) {
  const BudgetOptions& o = budget.options;
  std::string line = "To wind it takes " + LongLength(BareMm(budget.design), unit) + " of thread";
  if (o.reserve_percent > 0) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%g%%", o.reserve_percent);
    line += std::string("; with the ") + percent + " reserve, buy " +
            LongLength(budget.design.total_mm, unit);
  }
  if (o.spool) {
    // The number of spools covers the reserve too, as it was worked out from each colour's
    // total_mm.
    line += ", " + std::to_string(budget.design.spools) + " spools of " +
            FormatLength(o.spool->mm, o.spool->unit);
  }
  return line;
}

std::string RimWarning(const WindingList& list, const ThreadBudget& budget) {
  std::string colors;
  // The two lists are paired by index, which holds because BudgetOf adds one entry for each of the
  // list's colours in their order. The colour value is taken from the list, as the budget does not
  // carry it.
  for (std::size_t i = 0; i < budget.colors.size() && i < list.colors.size(); ++i) {
    const ColorBudget& color = budget.colors[i];
    // A share of what winding takes, whatever is bought on top.
    const double bare = BareMm(color);
    // The first test keeps the division below away from zero. A share of exactly a fifth gives no
    // warning: with 1000 mm bare, 200 mm of rim passes and 250 mm is reported as 25%.
    if (!(bare > 0) || color.rim_mm <= kRimWarningShare * bare) continue;
    const int percent = static_cast<int>(std::lround(100 * color.rim_mm / bare));
    colors += (colors.empty() ? "" : ", ") + std::to_string(color.attribute) + " (" +
              std::string(ColorName(list.colors[i].value)) + ", " + std::to_string(percent) + "%)";
  }
  // A budget made for cut jumps ends here, as its rim lengths are all 0, so the advice to cut is
  // not given to someone who already does.
  if (colors.empty()) return "";
  return "the rim carries more than a fifth of the thread of colour " + colors +
         "; --jumps cut cuts the thread at each jump and ties it on anew instead";
}

}  // namespace twl::exporter
