// The exit screen: the notice about the distribution terms in yellow on black in text mode,
// Enter, then back to the operating system in its own light grey on black.
#include <cstddef>

#include "core/notice_text.h"
#include "core/screen_text.h"
#include "core/screens.h"

namespace twl {

namespace {

// The notice stands from column 8.
void WriteAt(Machine& m, int row, std::string_view text) {
  PrintAt(m, row, 8, text);
}

}  // namespace

Next ShowExitScreen(Program& program) {
  Machine& m = program.machine;
  m.SetDisplayMode(DisplayMode::kText);
  m.SetTextColor(14, 0);
  WriteAt(m, 3, kNoticeTitle);
  WriteAt(m, 4, kNoticeVersion);
  for (std::size_t i = 0; i < kNoticeTerms.size(); ++i) {
    WriteAt(m, 6 + static_cast<int>(i), kNoticeTerms[i]);
  }
  for (std::size_t i = 0; i < kNoticeContact.size(); ++i) {
    WriteAt(m, 14 + static_cast<int>(i), kNoticeContact[i]);
  }
  WriteAt(m, 18, kNoticePrintHint);
  m.SetCursor(20, 8);
  // Whatever is typed is dropped; only Enter matters.
  m.InputLine("            (Press Return (ENTR) to Quit to DOS ");
  m.SetDisplayMode(DisplayMode::kText);
  m.SetTextColor(7, 0);
  m.EndProgram();
}

}  // namespace twl
