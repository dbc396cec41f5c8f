// The winding list's summary: its chords and their thread, the thread changes and jumps, the
// thread it takes to wind, the pins wound round. The list's text starts with these lines, and
// the page's studio shows them beside its picture, so both give the same numbers.
#pragma once

#include <string>
#include <vector>

#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

// The summary's lines, each without its line end: "2352 chords, 805411.46 mm (805.41 m) of
// thread in the chords, 783 thread changes, 781 jumps", "To wind it takes ...", "157 of the
// 628 pins wound round; ...".
std::vector<std::string> WindingSummary(const WindingList& list, const ThreadBudget& budget);

}  // namespace twl::exporter
