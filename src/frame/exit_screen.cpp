// The exit screen: the notice about the distribution terms in yellow on black in text mode,
// Enter, then back to the operating system in its own light grey on black.
#include <cstddef>

#include "core/notice_text.h"
#include "core/screen_text.h"
#include "core/screens.h"

namespace twl {

namespace {

// The notice stands from column 8.
Status WriteAt(Machine& m, int row, std::string_view text) {
  return PrintAt(m, row, 8, text);
}

Status ShowNotice(Machine& m) {
  if (const Status s = m.SetDisplayMode(DisplayMode::kText); !s) return s;
  if (const Status s = m.SetTextColor(14, 0); !s) return s;
  if (const Status s = WriteAt(m, 3, kNoticeTitle); !s) return s;
  if (const Status s = WriteAt(m, 4, kNoticeVersion); !s) return s;
  for (std::size_t i = 0; i < kNoticeTerms.size(); ++i) {
    if (const Status s = WriteAt(m, 6 + static_cast<int>(i), kNoticeTerms[i]); !s) return s;
  }
  for (std::size_t i = 0; i < kNoticeContact.size(); ++i) {
    if (const Status s = WriteAt(m, 14 + static_cast<int>(i), kNoticeContact[i]); !s) return s;
  }
  if (const Status s = WriteAt(m, 18, kNoticePrintHint); !s) return s;
  if (const Status s = m.SetCursor(20, 8); !s) return s;
  // Whatever is typed is dropped; only Enter matters.
  if (const Status s = m.InputLine("            (Press Return (ENTR) to Quit to DOS ").status();
      !s) {
    return s;
  }
  if (const Status s = m.SetDisplayMode(DisplayMode::kText); !s) return s;
  return m.SetTextColor(7, 0);
}

}  // namespace

Next ShowExitScreen(Program& program) {
  Machine& m = program.machine;
  if (const Status shown = ShowNotice(m); !shown) return shown.stop();
  return m.EndProgram();
}

}  // namespace twl
