// The winding list's summary lines.
#include "export/winding/winding_summary.h"

#include "export/design/true_circle.h"

namespace twl::exporter {

namespace {

// "157 of the 628 pins wound round; the most thread ends at one pin: 30 (pins 5, 121, ...)".
std::string PinLoadLine(const PinLoads& loads) {
  // The pins sharing the highest load are fetched first, since how many there are decides how the
  // sentence ends.
  const std::vector<int> busiest = loads.BusiestPins();
  std::string line =
      std::to_string(loads.UsedPins().size()) + " of the " + std::to_string(kPins) +
      " pins wound round; the most thread ends at one pin: " + std::to_string(loads.Most());
  // No busiest pin, no brackets: the line stops after the number.
  if (busiest.empty()) return line;
  constexpr std::size_t kNamed = 6;
  line += busiest.size() == 1 ? " (pin " : " (pins ";
  // Names at most six pins; with 8 sharing the top load, the line below adds " and 2 more".
  for (std::size_t i = 0; i < busiest.size() && i < kNamed; ++i) {
    line += (i > 0 ? ", " : "") + std::to_string(busiest[i]);
  }
  if (busiest.size() > kNamed) line += " and " + std::to_string(busiest.size() - kNamed) + " more";
  return line + ")";
}

}  // namespace

// Gives three lines, or four when there is a rim warning. The warning goes before the pin line, so
// that line's index varies, but it is always the last.
std::vector<std::string> WindingSummary(const WindingList& list, const ThreadBudget& budget) {
  const LengthUnit unit = list.diameter.unit;
  const auto long_length = [unit](double mm) { return LongLength(mm, unit); };
  std::vector<std::string> lines;
  lines.push_back(std::to_string(list.steps.size()) + " chords, " + long_length(list.length_mm) +
                  " of thread in the chords, " + std::to_string(list.thread_changes) +
                  " thread changes, " + std::to_string(list.jumps) + " jumps");
  lines.push_back(BudgetLine(budget, unit));
  // A warning is sought only when jumps run along the rim, and an empty one adds no line.
  if (budget.options.jumps == JumpThread::kAlongRim) {
    const std::string rim = RimWarning(list, budget);
    if (!rim.empty()) lines.push_back("Warning: " + rim);
  }
  lines.push_back(PinLoadLine(list.pin_loads));
  return lines;
}

}  // namespace twl::exporter
