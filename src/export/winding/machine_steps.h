// The winding for a string-art winding machine: a ring that turns (a rotary axis, in degrees,
// pin 1 at 0 and the pins' numbers growing with the angle) under a thread guide that hooks each
// pin. The pins are visited in the winding list's order: each chord's start when the thread is
// not already there (the first chord, a thread change, a jump), then its end; the ring turns the
// shorter way to each (half way round either way: the way the pins are numbered).
//
// As G-code: a header of comments (the design, its code, the pins, the thread), G90 and the
// ring's moves as G1 on the axis at the feed rate, each followed by the hook's lines; before a
// colour's first pin and at every thread change a pause (M0) whose comment names the colour.
// As CSV, for any other machine: step,pin,angle_deg,turn_deg,direction, a row a pin visited.
#pragma once

#include <string>

#include "export/design/design_summary.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

struct MachineOptions {
  char axis = 'A';
  double feed = 3600;  // degrees a minute
  // The guide's move round a pin, G-code lines separated by '|'.
  std::string hook = "G1 Z-3 F600|G1 Z0 F600";
  bool has_diameter = false;  // the list's lengths mean something
};

// One pin visited: the winding step it belongs to, the pin, its angle (0 <= angle < 360), and
// the turn to it from the pin before (pin 1, where the ring starts, for the first), positive the
// way the pins are numbered.
struct MachineVisit {
  int step = 1;
  int pin = 1;
  double angle_deg = 0;
  double turn_deg = 0;
  bool tie_on = false;  // a colour's thread starts here (its first pin, or after a change)
  int attribute = 0;
  int value = 0;
};

std::vector<MachineVisit> MachineVisits(const WindingList& list);

std::string MachineGcode(const WindingList& list, const ThreadBudget& budget,
                         const DesignTitle& title, const MachineOptions& options);

std::string MachineStepsCsv(const WindingList& list);

}  // namespace twl::exporter
