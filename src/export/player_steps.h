// The winding player's steps: each order's winding list (the same list `twl-export list`
// prints) as the page reads it, a column of numbers for each thing a step shows, and the words
// the page shows and says for it, worked out here so the page derives nothing.
#pragma once

#include <compare>
#include <string>

#include "export/screen_picture.h"
#include "export/winding_list.h"

namespace twl::exporter {

// What a step tells the maker besides its pins and colour: whether the thread changes, the
// callout for a jump, and the instruction the page speaks. The words hold "{from}", "{to}" and
// "{jump}" where the page puts the step's own pins, so a few of these serve every step.
struct StepWords {
  bool thread_change = false;
  std::string jump;  // "jump from pin {jump}", or "" for no jump
  std::string said;  // "jump from pin {jump}. change thread to brown. {from} to {to}"
  auto operator<=>(const StepWords&) const = default;
};

// The words of a step that changes the thread or not, jumps or not, in colour value `value`.
StepWords WordsOf(bool thread_change, bool jump, int value);

// The JSON members "colours" (the 16 attributes: value, rgb, name and the line the page
// shows), "words" (the StepWords the steps use) and "orders": "walk" and "colour", the
// winding lists of BuildWindingList in the drawing's order and by colour, each as columns
// "from", "to", "colour" (the attribute), "pass", "position", "jump" (the pin, 0 for none) and
// "words" (a number in "words"), one entry a step, step 1 first.
std::string PlayerStepsJson(const WindingList& walk, const WindingList& by_colour,
                            const ColorValues& colors);

}  // namespace twl::exporter
