// Writing the winding for a winding machine: its G-code and its steps as CSV.
#include "export/winding/machine_steps.h"

#include <cstdio>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"

namespace twl::exporter {

namespace {

// About 0.573 degrees with the 628 pins that MachineGcode's header names.
constexpr double kDegreesPerPin = 360.0 / kPins;

std::string Fixed3(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string written = text;
  // A tiny negative such as -0.0004, which a running sum of turns can leave, rounds to "-0.000";
  // the sign is dropped so zero has one spelling.
  if (written == "-0.000") written = "0.000";
  return written;
}

// The colour's words in a comment: "colour 8 (dark grey)".
std::string ColourWords(const MachineVisit& visit) {
  return "colour " + std::to_string(visit.attribute) + " (" + std::string(ColorName(visit.value)) +
         ")";
}

}  // namespace

std::vector<MachineVisit> MachineVisits(const WindingList& list) {
  std::vector<MachineVisit> visits;
  int at = 1;  // the ring starts with pin 1 at the guide
  // Each call measures its turn from `at` and then moves `at` to the new pin, so the calls must
  // come in the order the ring travels.
  const auto visit = [&](const WindingStep& step, int pin, bool tie_on) {
    MachineVisit v;
    v.step = step.step;
    v.pin = pin;
    v.angle_deg = (pin - 1) * kDegreesPerPin;
    const RimWay way = RimWayOf(at, pin);
    // The sign is positive when the ring turns the way the pins are numbered: from pin 1 to pin
    // 628 is one gap backwards, so about -0.573, though the angle of pin 628 is about 359.427.
    v.turn_deg = (way.clockwise ? 1 : -1) * way.pins * kDegreesPerPin;
    v.tie_on = tie_on;
    v.attribute = step.attribute;
    v.value = step.value;
    visits.push_back(v);
    at = pin;
  };
  for (std::size_t i = 0; i < list.steps.size(); ++i) {
    const WindingStep& step = list.steps[i];
    const bool starts = i == 0 || step.thread_change;
    // A chord that goes on from where the last one ended needs no visit to its start: chords 1 to
    // 315 and 315 to 2 visit 1, 315, 2. A first chord or thread change gets one even when the ring
    // already stands there, with a turn of 0, because that visit carries the tie-on.
    if (starts || at != step.from_pin) visit(step, step.from_pin, starts);
    visit(step, step.to_pin, false);
  }
  return visits;
}

std::string MachineGcode(const WindingList& list, const ThreadBudget& budget,
                         const DesignTitle& title, const MachineOptions& options) {
  const std::string axis(1, options.axis);
  std::string g = "(TWL winding for a string-art machine: " + title.name + ")\n";
  if (!title.code.empty()) g += "(design code " + title.code + ": " + title.description + ")\n";
  g += "(628 pins, pin 1 at " + axis + "0, " + Fixed3(kDegreesPerPin) +
       " degrees a pin, numbered the way " + axis + " grows)\n";
  g += "(" + std::to_string(list.steps.size()) + " chords, " + std::to_string(list.thread_changes) +
       " thread changes, " + std::to_string(list.jumps) + " jumps)\n";
  if (options.has_diameter) {
    g += "(thread: " + LongLength(BareMm(budget.design), list.diameter.unit) + " on a circle of " +
         FormatLength(list.diameter.mm, list.diameter.unit) + ")\n";
  }
  g += "(the ring turns the shorter way to each pin; the hook follows each move)\n";
  g += "G90\n";
  std::vector<std::string> hook;
  std::size_t from = 0;
  // Splits the hook at each '|'. At the last piece `bar` is npos, so substr takes the rest of the
  // string before the loop ends. Empty pieces are skipped, so an empty hook adds no lines.
  for (std::size_t bar = options.hook.find('|');; bar = options.hook.find('|', from)) {
    const std::string line = options.hook.substr(from, bar - from);
    if (!line.empty()) hook.push_back(line);
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  const std::string feed = " F" + Fixed3(options.feed);
  double position = 0;
  bool first = true;
  for (const MachineVisit& visit : MachineVisits(list)) {
    // G90 makes the moves absolute, so the turns are summed without wrapping at 360. Writing
    // angle_deg instead would send the ring the long way round whenever the shorter way crosses
    // pin 1: pin 628 reached backwards from the start is at -0.573, not 359.427.
    position += visit.turn_deg;
    // The pause is written ahead of the move, so the program stops before the ring turns to the
    // pin the comment names.
    if (visit.tie_on) {
      g += "M0 (" + std::string(first ? "tie on " : "thread change: tie on ") + ColourWords(visit) +
           " at pin " + std::to_string(visit.pin) + ")\n";
      first = false;
    }
    g += "G1 " + axis + Fixed3(position) + feed + " (step " + std::to_string(visit.step) +
         ", pin " + std::to_string(visit.pin) + ")\n";
    for (const std::string& line : hook) g += line + "\n";
  }
  g += "M0 (tie off)\nM2\n";
  return g;
}

std::string MachineStepsCsv(const WindingList& list) {
  std::string csv = "step,pin,angle_deg,turn_deg,direction\n";
  for (const MachineVisit& visit : MachineVisits(list)) {
    // The sign of the turn goes into the direction column and the turn itself is written without
    // it. "none" is a visit to the pin where the ring already stands, such as a first chord that
    // starts at pin 1.
    const char* direction = visit.turn_deg > 0   ? "clockwise"
                            : visit.turn_deg < 0 ? "anticlockwise"
                                                 : "none";
    csv += std::to_string(visit.step) + "," + std::to_string(visit.pin) + "," +
           Fixed3(visit.angle_deg) + "," + Fixed3(std::abs(visit.turn_deg)) + "," + direction +
           "\n";
  }
  return csv;
}

}  // namespace twl::exporter
