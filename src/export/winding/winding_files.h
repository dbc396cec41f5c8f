// The winding list as files: a CSV for programs and a text for the person winding, each with
// the thread budget.
#pragma once

#include <string>

#include "export/design/design_summary.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

// One header line, then one row a chord (record "chord"), one a colour ("colour": its chords,
// jumps and thread) and one for the whole design ("design": chords, thread changes, jumps and
// thread), then the colour's name and what `budget` adds: the thread along the rim (a chord
// row: for its jump), the pieces of thread, the wraps, their thread, the reserve, the total and
// the spools. Lengths in the diameter's unit. Last, one row for each pin the design winds
// round, in pin order (record "pin": the pin as `from_pin`, its thread ends as `chords`).
std::string WindingCsv(const WindingList& list, const ThreadBudget& budget);

// The same for people: a summary (with the pins wound round and the most thread ends at one),
// the thread each colour takes, the chords numbered in winding order, then the thread ends at
// each pin wound round.
std::string WindingText(const WindingList& list, const ThreadBudget& budget,
                        const DesignTitle& title);

}  // namespace twl::exporter
