// The winding player's steps: each order's winding list (the same list `twl-export list`
// prints) as the page reads it, a column of numbers for each thing a step shows, and the words
// the page shows and says for it, worked out here so the page derives nothing.
#pragma once

#include <compare>
#include <string>
#include <tuple>

#include "export/screen/screen_raster.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

// What a step asks of the maker besides winding its chord, as far as its words depend on it.
struct StepFacts {
  bool thread_change = false;  // a different colour from the step before
  bool first = false;          // the colour's first step: its thread is tied on here
  bool last = false;           // the colour's last step: its thread is tied off at its end
  bool jump = false;           // the colour's thread last ended at another pin
  JumpThread jumps = JumpThread::kAlongRim;
  int rim_pins = 0;  // along the rim: the pin gaps the shorter way passes
  bool clockwise = true;
  int value = 0;  // the colour value
  auto operator<=>(const StepFacts&) const = default;
};

// The words of a step, each part one instruction or "" for none. They hold "{from}", "{to}"
// and "{jump}" where the page puts the step's own pins, so a few of these serve every step.
struct StepWords {
  bool thread_change = false;
  std::string thread;   // "change thread to dark grey: its thread waits at pin {jump}"
  std::string tie_on;   // "tie on brown at pin {from}"
  std::string jump;     // "carry the thread along the rim from pin {jump} to pin {from}, ..."
  std::string tie_off;  // "tie off at pin {to}"
  std::string said;     // all of them in that order, the chord "{from} to {to}" before tie_off
  bool operator==(const StepWords&) const = default;
  // Spelled out: the web edition's standard library has no <=> for strings.
  bool operator<(const StepWords& other) const {
    return std::tie(thread_change, thread, tie_on, jump, tie_off, said) <
           std::tie(other.thread_change, other.thread, other.tie_on, other.jump, other.tie_off,
                    other.said);
  }
};

StepWords WordsOf(const StepFacts& facts);

// The JSON members "colours" (the 16 attributes: value, rgb, name and the line the page
// shows), "words" (the StepWords the steps use) and "orders": "walk" and "colour", the
// winding lists of BuildWindingList in the drawing's order and by colour, each as columns
// "from", "to", "colour" (the attribute), "pass", "position", "jump" (the pin, 0 for none) and
// "words" (a number in "words"), one entry a step, step 1 first. A jump's words say what
// `jumps` does with the thread.
std::string PlayerStepsJson(const WindingList& walk, const WindingList& by_color,
                            const ColorValues& colors, JumpThread jumps);

}  // namespace twl::exporter
