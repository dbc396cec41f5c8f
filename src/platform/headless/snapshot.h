// Snapshots of the screen for headless runs: name.txt (the 25 rows read back, UTF-8),
// name.png (what a person sees), name.pgm (raw attributes) and name.json (mode, palette,
// text colour, cursor, beeps, virtual time).
#pragma once

#include <string>

#include "platform/front_end_kit/screen_rows.h"
#include "platform/machine/screen.h"

namespace twl {

// Writes the four snapshot files `folder`/`name`.*; false when one cannot be written.
bool WriteSnapshot(const Screen& screen, const std::string& folder, const std::string& name,
                   int beeps, double time_seconds);

}  // namespace twl
