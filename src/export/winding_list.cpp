// Building and printing the winding list.
#include "export/winding_list.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "export/true_circle.h"
#include "platform/ega_colors.h"

namespace twl::exporter {

namespace {

// Builds a winding list from walked chords and prints it as CSV or as text. BuildWindingList
// orders the chords, then goes through them once, remembering where each colour's thread last
// ended, so that jumps, thread changes and totals come out of the same pass. The two printers read
// the finished list without changing it. Lengths stay in millimetres inside the list and are
// converted to the diameter's unit when printed.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

// The mask drops anything above the 24 colour bits, so the result always has six digits:
// 0xFF00AA00 gives "#00AA00".
std::string HexColour(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

WindingList BuildWindingList(const std::vector<WalkedChord>& chords, const ColorValues& colors,
                             Length diameter, WindingOrder order) {
  WindingList list;
  list.diameter = diameter;
  const double radius = diameter.mm / 2;
  // A copy, because sorting must not disturb the caller's chords.
  std::vector<WalkedChord> ordered = chords;
  if (order == WindingOrder::kByColour) {
    std::map<int, int> first_use;
    // emplace leaves an existing entry alone, and the size is read before the insertion, so
    // colours are ranked by first use: attributes 7, 3, 7 give 7 rank 0 and 3 rank 1.
    for (const WalkedChord& c : chords) first_use.emplace(c.chord.attribute & 15, first_use.size());
    // A stable sort keeps the chords of one colour in their walk order, on which the jumps depend.
    // The lookups with [] add nothing to the map, as each attribute was entered above.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const WalkedChord& a, const WalkedChord& b) {
                       return first_use[a.chord.attribute & 15] < first_use[b.chord.attribute & 15];
                     });
  }
  std::map<int, std::size_t> colour_index;  // attribute -> position in list.colours
  std::map<int, int> last_end;              // attribute -> real pin its thread last ended at
  for (const WalkedChord& walked : ordered) {
    WindingStep step;
    step.step = static_cast<int>(list.steps.size()) + 1;
    step.pass = walked.pass;
    step.position = walked.position;
    // Keeps the attribute in 0..15; the ranking above uses the same mask, so both agree on what
    // counts as one colour.
    step.attribute = walked.chord.attribute & 15;
    step.rgb = EgaToRgb(colors[static_cast<std::size_t>(step.attribute)]);
    step.from_pin = RealPin(walked.chord.start_pin);
    step.to_pin = RealPin(walked.chord.end_pin);
    step.length_mm = ChordLength(step.from_pin, step.to_pin, radius);
    // Compares with the last stored step, so it must come before the push_back at the end of the
    // loop. The first step is not a change.
    step.thread_change = !list.steps.empty() && list.steps.back().attribute != step.attribute;
    // find tells a colour not wound yet from one that has ended somewhere, without adding an
    // entry. A last end at pin 12 and a start at 40 record a jump from 12; a start at 12 records
    // none.
    const auto last = last_end.find(step.attribute);
    if (last != last_end.end() && last->second != step.from_pin) step.jump_from_pin = last->second;
    last_end[step.attribute] = step.to_pin;

    // The size passed in is the place the new total will take. If the colour is already known,
    // emplace keeps the old entry, and entry->second points to its existing total.
    auto [entry, added] = colour_index.emplace(step.attribute, list.colours.size());
    if (added) list.colours.push_back({step.attribute, step.rgb, 0, 0, 0});
    // Taken after the push_back, which may move the totals in memory and would leave an earlier
    // reference dangling.
    ColourTotal& total = list.colours[entry->second];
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

// The header has 13 columns, so each row carries 12 commas, empty cells included; a change to one
// row kind must be matched in the header and the other two.
std::string WindingCsv(const WindingList& list) {
  const LengthUnit unit = list.diameter.unit;
  const std::string u(UnitName(unit));
  std::string csv = "record,step,pass,position,attribute,colour,from_pin,to_pin,length_" + u +
                    ",thread_change,jump_from_pin,chords,jumps\n";
  for (const WindingStep& s : list.steps) {
    // The two commas at the end leave chords and jumps empty, since these are filled in the colour
    // and design rows. An absent jump gives an empty cell.
    csv += "chord," + std::to_string(s.step) + "," + std::to_string(s.pass) + "," +
           std::to_string(s.position) + "," + std::to_string(s.attribute) + "," + HexColour(s.rgb) +
           "," + std::to_string(s.from_pin) + "," + std::to_string(s.to_pin) + "," +
           Number(InUnit(s.length_mm, unit)) + "," + (s.thread_change ? "1" : "0") + "," +
           (s.jump_from_pin ? std::to_string(*s.jump_from_pin) : "") + ",,\n";
  }
  for (const ColourTotal& c : list.colours) {
    csv += "colour,,,," + std::to_string(c.attribute) + "," + HexColour(c.rgb) + ",,," +
           Number(InUnit(c.length_mm, unit)) + ",,," + std::to_string(c.chords) + "," +
           std::to_string(c.jumps) + "\n";
  }
  // Adds up the whole design: thread_change holds a count here, not the 1 or 0 of a chord row, and
  // chords is the number of steps.
  csv += "design,,,,,,,," + Number(InUnit(list.length_mm, unit)) + "," +
         std::to_string(list.thread_changes) + ",," + std::to_string(list.steps.size()) + "," +
         std::to_string(list.jumps) + "\n";
  return csv;
}

// Prints the summary, then a line per colour in order of first use, then the chords in winding
// order, with lengths in the diameter's unit.
std::string WindingText(const WindingList& list, const std::string& design_name) {
  const LengthUnit unit = list.diameter.unit;
  const auto length = [unit](double mm) { return FormatLength(mm, unit); };
  // Whole threads read better in metres or yards as well.
  const auto long_length = [unit, &length](double mm) {
    const bool inches = unit == LengthUnit::kInch;
    char text[64];
    std::snprintf(text, sizeof text, " (%.2f %s)", inches ? mm / 914.4 : mm / 1000,
                  inches ? "yd" : "m");
    return length(mm) + text;
  };
  std::string text = "Winding list of " + design_name + "\n";
  text += "628 pins on a circle of " + length(list.diameter.mm) +
          ", pin 1 at the top, numbered "
          "clockwise\n";
  text += std::to_string(list.steps.size()) + " chords, " + long_length(list.length_mm) +
          " of thread, " + std::to_string(list.thread_changes) + " thread changes, " +
          std::to_string(list.jumps) + " jumps\n\n";
  text += "Thread per colour:\n";
  for (const ColourTotal& c : list.colours) {
    char line[160];
    std::snprintf(line, sizeof line, "  colour %2d  %s  %6d chords  %6d jumps  %s\n", c.attribute,
                  HexColour(c.rgb).c_str(), c.chords, c.jumps, long_length(c.length_mm).c_str());
    text += line;
  }
  text += "\nChords in winding order (a jump: the colour's thread last ended elsewhere):\n";
  for (const WindingStep& s : list.steps) {
    char line[200];
    // The jump text is a temporary string, and its c_str() stays valid only until this call ends.
    // Moving the pointer into a variable before the call would leave it dangling.
    std::snprintf(line, sizeof line, "%7d  pass %5d  colour %2d %s  pin %3d -> %3d  %s%s%s\n",
                  s.step, s.pass, s.attribute, HexColour(s.rgb).c_str(), s.from_pin, s.to_pin,
                  length(s.length_mm).c_str(), s.thread_change ? "  [change thread]" : "",
                  s.jump_from_pin
                      ? ("  [jump from pin " + std::to_string(*s.jump_from_pin) + "]").c_str()
                      : "");
    text += line;
  }
  return text;
}

}  // namespace twl::exporter
