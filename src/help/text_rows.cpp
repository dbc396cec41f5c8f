// Writing page lines row by row with EndLine, so that blank rows are EndLines of their own.
#include "help/text_rows.h"

namespace twl {

void AdvanceToRow(Machine& machine, int row) {
  while (machine.screen().cursor_row() < row) machine.EndLine();
}

void WriteRow(Machine& machine, int row, std::string_view text) {
  AdvanceToRow(machine, row);
  machine.PrintText(text);
  machine.EndLine();
}

void StartPage(Machine& machine, std::string_view title) {
  machine.ClearScreen();
  machine.EndLine();
  WriteRow(machine, 2, title);
}

void WriteRows(Machine& machine, std::span<const TextRow> rows) {
  for (const TextRow& line : rows) WriteRow(machine, line.row, line.text);
}

}  // namespace twl
