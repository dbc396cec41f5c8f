// Lines of the help and option pages, each with the screen row it stands on, and the writer
// that puts them there: from column 1, every line ended with EndLine and every blank row an
// EndLine of its own, as the pages were always written.
#pragma once

#include <span>
#include <string_view>

#include "platform/machine/machine.h"

namespace twl {

struct TextRow {
  int row = 0;
  std::string_view text;
};

// The last line of every help page and of several option pages.
inline constexpr std::string_view kPressAnyKey = "  Press Any Key to Continue";

// Moves down with EndLine until the cursor stands on `row` (nothing when it is there already).
void AdvanceToRow(Machine& machine, int row);
// Writes each line on its row from column 1, followed by EndLine.
void WriteRows(Machine& machine, std::span<const TextRow> rows);
// One line on `row`, followed by EndLine.
void WriteRow(Machine& machine, int row, std::string_view text);
// The start of a page: the screen cleared and `title` on row 2.
void StartPage(Machine& machine, std::string_view title);

}  // namespace twl
