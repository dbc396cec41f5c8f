// Building and printing the winding list.
#include "export/winding/winding_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"
#include "export/winding/thread_budget.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

// Turns walked chords into a winding list, and holds the formatting of colours and lengths that
// the printers share. BuildWindingList settles the order and feeds the chords one by one to
// WindingListBuilder, whose Add measures each and updates the totals in the same step. Thread
// changes and jumps are found by comparing a chord with those added before it, so the order of the
// Add calls decides them. Take moves the list out, so it belongs after the last Add.
std::string HexColor(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

WindingListBuilder::WindingListBuilder(const ColorValues& colors, Length diameter,
                                       std::size_t expected_chords)
    : colors_(colors), radius_(diameter.mm / 2) {
  list_.diameter = diameter;
  list_.steps.reserve(expected_chords);
  // 0 is a valid place in list_.colors, so the zeros the array starts with cannot mean "not seen
  // yet"; -1 does, here and for the last pin.
  color_index_.fill(-1);
  last_end_.fill(-1);
}

void WindingListBuilder::Add(const WalkedChord& walked) {
  WindingList& list = list_;
  WindingStep step;
  step.step = static_cast<int>(list.steps.size()) + 1;
  step.pass = walked.pass;
  step.position = walked.position;
  // The mask keeps the attribute within 0..15, so it can index the 16-entry arrays below.
  step.attribute = walked.chord.attribute & 15;
  step.value = colors_[static_cast<std::size_t>(step.attribute)];
  step.rgb = EgaToRgb(step.value);
  step.from_pin = RealPin(walked.chord.start_pin);
  step.to_pin = RealPin(walked.chord.end_pin);
  // Pins count from 1 and the array from 0. Both ends are counted, so the loads add up to twice
  // the number of chords.
  ++list.pin_loads.ends[static_cast<std::size_t>(step.from_pin - 1)];
  ++list.pin_loads.ends[static_cast<std::size_t>(step.to_pin - 1)];
  // The distance serves as the cache key: chords 10 to 50 and 50 to 10 both use entry 40. Pins
  // 1..628 give at most 627, which fits the kPins + 1 entries.
  const auto apart = static_cast<std::size_t>(std::abs(step.from_pin - step.to_pin));
  if (!measured_[apart]) {
    lengths_[apart] = ChordLength(step.from_pin, step.to_pin, radius_);
    measured_[apart] = true;
  }
  step.length_mm = lengths_[apart];
  // Looks at the last stored step, so it has to run before this one is pushed. The first chord is
  // never a change.
  step.thread_change = !list.steps.empty() && list.steps.back().attribute != step.attribute;
  const auto attribute = static_cast<std::size_t>(step.attribute);
  // Must be read before last_end_ is overwritten below. If a colour last ended at pin 50, a start
  // at 50 is no jump, while a start at 80 records 50; a colour's first chord has no earlier end
  // and so no jump.
  if (last_end_[attribute] >= 0 && last_end_[attribute] != step.from_pin) {
    step.jump_from_pin = last_end_[attribute];
  }
  last_end_[attribute] = step.to_pin;

  if (color_index_[attribute] < 0) {
    color_index_[attribute] = static_cast<int>(list.colors.size());
    list.colors.push_back({step.attribute, step.value, step.rgb, 0, 0, 0});
  }
  ColorTotal& total = list.colors[static_cast<std::size_t>(color_index_[attribute])];
  ++total.chords;
  total.length_mm += step.length_mm;
  if (step.jump_from_pin) ++total.jumps;

  if (step.thread_change) ++list.thread_changes;
  if (step.jump_from_pin) ++list.jumps;
  list.length_mm += step.length_mm;
  list.steps.push_back(step);
}

WindingList BuildWindingList(const std::vector<WalkedChord>& chords, const ColorValues& colors,
                             Length diameter, WindingOrder order) {
  // The walk's own order is the chords as they are: copied only to be sorted.
  std::vector<WalkedChord> sorted;
  if (order == WindingOrder::kByColor) {
    sorted = chords;
    // Each attribute's rank in the order the colours are first used; unused ones never compare.
    std::array<int, 16> first_use{};
    first_use.fill(-1);
    int used = 0;
    for (const WalkedChord& c : chords) {
      // A reference, so the first chord of a colour stores its rank: attributes 4, 2, 4, 1 give 4
      // rank 0, 2 rank 1 and 1 rank 2.
      int& rank = first_use[static_cast<std::size_t>(c.chord.attribute & 15)];
      if (rank < 0) rank = used++;
    }
    const auto rank = [&first_use](const WalkedChord& c) {
      return first_use[static_cast<std::size_t>(c.chord.attribute & 15)];
    };
    // The sort must be stable: chords of one colour compare equal and have to keep their walk
    // order, or their jumps would change.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [&rank](const WalkedChord& a, const WalkedChord& b) { return rank(a) < rank(b); });
  }
  WindingListBuilder builder(colors, diameter, chords.size());
  // Both choices are existing vectors, so the loop runs over one of them without a copy; in walk
  // order `sorted` is empty and unused.
  for (const WalkedChord& walked : order == WindingOrder::kByColor ? sorted : chords) {
    builder.Add(walked);
  }
  return builder.Take();
}

std::string LongLength(double mm, LengthUnit unit) {
  // Whole threads read better in metres or yards as well.
  const bool inches = unit == LengthUnit::kInch || unit == LengthUnit::kYard;
  char text[64];
  // A yard is 914.4 mm, so 1828.8 mm prints as "(2.00 yd)" for inches or yards, and 2500 mm as
  // "(2.50 m)" for the other units.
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
