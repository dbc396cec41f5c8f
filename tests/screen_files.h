// Expected screens kept as files under tests/screens/: NAME.txt holds 25 lines of 80 characters
// in UTF-8, as a headless snapshot's name.txt reads the screen. Each file is written by hand from
// the texts and places the screen must show, never saved from a run of the program. A cell
// holding "…" (a character no screen shows, code page 437 has none) stands for words the
// program chooses itself, such as an explanation line; each run of such cells must show some
// text, whatever it says.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/screen.h"

namespace twl::testkit {

// The screen `shown` (25 rows of 80 characters, each ended by "\n") against the expected screen
// `name`; on a difference it names every row that differs, with the expected and the shown text.
::testing::AssertionResult ShowsScreen(const std::string& shown, const std::string& name);

// The same for a screen inside the test process, read back as a snapshot reads it.
::testing::AssertionResult ShowsScreen(const Screen& shown, const std::string& name);

}  // namespace twl::testkit
