// The texts of the help screens: one screen per function of the main menu, each of one or two
// pages, every line with its row (title on row 2, "Press Any Key" last).
#pragma once

#include <span>

#include "help/text_rows.h"

namespace twl {

struct HelpPage {
  std::span<const TextRow> rows;
};

struct HelpScreen {
  char key = 0;  // the help menu letter
  std::span<const HelpPage> pages;
};

// The help screens in the order of the help menu: T O W L C P G S D X R.
std::span<const HelpScreen> HelpScreens();
// The screen of one help menu letter (one of the letters above).
const HelpScreen& HelpScreenFor(char key);

// The explanation rows of the manual print page ("M"), rows 4 to 13.
std::span<const TextRow> ManualPrintExplanation();

}  // namespace twl
