// Page 9 of the manual: the help of the demonstration designs' menu, the same in every edition,
// then the help of the manual print, which tells how this edition's manual is printed. The build
// takes manual_print_page_desktop.cpp or manual_print_page_web.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "manual/manual_text.h"

namespace twl {

inline constexpr std::array kDemoMenuHelpLines{
    ManualLine{5, "Demo TWL Designs Menu Help Screen:"},
    ManualLine{7, "(R) at the main menu opens the menu of demonstration designs."},
    ManualLine{8, "Each one runs when the number beside its name is pressed and"},
    ManualLine{9, "behaves like any other design, with the view delay and the colour"},
    ManualLine{10, "rotation. Each has a file name of its own, shown on its data"},
    ManualLine{11, "table, and its data can be saved under a name of yours as the"},
    ManualLine{12, "start of your own designs."},
};

// The demonstration menu's lines, then `print`'s.
template <std::size_t N>
constexpr std::array<ManualLine, kDemoMenuHelpLines.size() + N> PageNine(
    const std::array<ManualLine, N>& print) {
  std::array<ManualLine, kDemoMenuHelpLines.size() + N> page{};
  std::size_t i = 0;
  for (const ManualLine& line : kDemoMenuHelpLines) page[i++] = line;
  for (const ManualLine& line : print) page[i++] = line;
  return page;
}

// Page 9, whole.
std::span<const ManualLine> ManualPrintPageText();

}  // namespace twl
