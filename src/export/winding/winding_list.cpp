// Building and printing the winding list.
#include "export/winding/winding_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"
#include "export/winding/thread_budget.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

std::string HexColor(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

WindingList BuildWindingList(const std::vector<WalkedChord>& chords, const ColorValues& colors,
                             Length diameter, WindingOrder order) {
  WindingList list;
  list.diameter = diameter;
  list.pin_loads = PinLoadsOf(chords);
  const double radius = diameter.mm / 2;
  std::vector<WalkedChord> ordered = chords;
  if (order == WindingOrder::kByColor) {
    // Each attribute's rank in the order the colours are first used; unused ones never compare.
    std::array<int, 16> first_use{};
    first_use.fill(-1);
    int used = 0;
    for (const WalkedChord& c : chords) {
      int& rank = first_use[static_cast<std::size_t>(c.chord.attribute & 15)];
      if (rank < 0) rank = used++;
    }
    const auto rank = [&first_use](const WalkedChord& c) {
      return first_use[static_cast<std::size_t>(c.chord.attribute & 15)];
    };
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [&rank](const WalkedChord& a, const WalkedChord& b) { return rank(a) < rank(b); });
  }
  std::map<int, std::size_t> color_index;  // attribute -> position in list.colours
  std::map<int, int> last_end;             // attribute -> real pin its thread last ended at
  for (const WalkedChord& walked : ordered) {
    WindingStep step;
    step.step = static_cast<int>(list.steps.size()) + 1;
    step.pass = walked.pass;
    step.position = walked.position;
    step.attribute = walked.chord.attribute & 15;
    step.value = colors[static_cast<std::size_t>(step.attribute)];
    step.rgb = EgaToRgb(step.value);
    step.from_pin = RealPin(walked.chord.start_pin);
    step.to_pin = RealPin(walked.chord.end_pin);
    step.length_mm = ChordLength(step.from_pin, step.to_pin, radius);
    step.thread_change = !list.steps.empty() && list.steps.back().attribute != step.attribute;
    const auto last = last_end.find(step.attribute);
    if (last != last_end.end() && last->second != step.from_pin) step.jump_from_pin = last->second;
    last_end[step.attribute] = step.to_pin;

    auto [entry, added] = color_index.emplace(step.attribute, list.colors.size());
    if (added) list.colors.push_back({step.attribute, step.value, step.rgb, 0, 0, 0});
    ColorTotal& total = list.colors[entry->second];
    ++total.chords;
    total.length_mm += step.length_mm;
    if (step.jump_from_pin) ++total.jumps;

    if (step.thread_change) ++list.thread_changes;
    if (step.jump_from_pin) ++list.jumps;
    list.length_mm += step.length_mm;
    list.steps.push_back(step);
  }
  return list;
}

std::string LongLength(double mm, LengthUnit unit) {
  // Whole threads read better in metres or yards as well.
  const bool inches = unit == LengthUnit::kInch || unit == LengthUnit::kYard;
  char text[64];
  std::snprintf(text, sizeof text, " (%.2f %s)", inches ? mm / 914.4 : mm / 1000,
                inches ? "yd" : "m");
  return FormatLength(mm, unit) + text;
}

std::string FixedLength(double mm, LengthUnit unit) {
  const int decimals = unit == LengthUnit::kMillimetre                           ? 1
                       : unit == LengthUnit::kMetre || unit == LengthUnit::kYard ? 3
                                                                                 : 2;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, InUnit(mm, unit));
  return text;
}

}  // namespace twl::exporter
