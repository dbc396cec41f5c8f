// DOCLST: prints the ten pages of the manual with a progress mark per page, offers to start
// again when the printer fails, and ends with a closing message shown for three seconds.
#include "manual/manual_printer.h"

#include <string>

#include "core/screen_text.h"
#include "manual/manual_text.h"

namespace twl {

namespace {

// The progress line: a mark "**" per printed page, three columns apart, each page's in the
// next colour.
struct Progress {
  int column = 33;
  int color = 3;
};

Status ShowStartScreen(Machine& m) {
  if (const Status s = m.SetDisplayMode(DisplayMode::kText); !s) return s;
  if (const Status s = m.SetTextColor(14, 0); !s) return s;
  m.ClearScreen();
  if (const Status s = PrintAt(m, 10, 14, "Print Out of Threadwhirl (TWL) Users Manual"); !s) {
    return s;
  }
  return PrintAt(m, 12, 14, "Is Now in Progress **");
}

Status MarkPage(Machine& m, Progress& progress) {
  progress.column += 3;
  progress.color += 1;
  if (const Status s = m.SetTextColor(progress.color, 0); !s) return s;
  return PrintAt(m, 12, progress.column, "**");
}

// Sends one page of 66 lines: two empty lines, the heading, an empty line, the content, and
// empty lines to the end of the page. No form feed: the paper is assumed to stand at the top
// of a sheet, and pages follow one another by their line count alone.
Status PrintPage(Machine& m, int page, Progress& progress) {
  int line = 1;
  const auto empty_lines_to = [&](int next_line) -> Status {
    for (; line < next_line; ++line) {
      if (const Status s = m.PrinterEndLine(); !s) return s;
    }
    return {};
  };
  const auto text_line = [&](int column, std::string_view text) -> Status {
    if (const Status s = m.PrinterTab(column); !s) return s;
    if (const Status s = m.PrinterText(text); !s) return s;
    if (const Status s = m.PrinterEndLine(); !s) return s;
    ++line;
    return {};
  };
  if (const Status s = empty_lines_to(3); !s) return s;
  if (const Status s = text_line(kTextColumn, "PAGE " + std::to_string(page) + " OF 10"); !s) {
    return s;
  }
  for (const ManualLine& content : ManualPageText(page)) {
    if (const Status s = empty_lines_to(content.line); !s) return s;
    if (const Status s = text_line(content.column, content.text); !s) return s;
  }
  if (const Status s = MarkPage(m, progress); !s) return s;
  return empty_lines_to(kLinesPerPage + 1);
}

// The whole manual from the first line of page 1. Closing the printer hands the job to a
// spooler and waits for it, so that a spooler that refuses the job is a failure too.
Status PrintAllPages(Machine& m) {
  // A retry starts on a printer opened afresh, so that a printer fixed meanwhile is found.
  if (const Status s = m.ClosePrinter(); !s) return s;
  if (const Status s = ShowStartScreen(m); !s) return s;
  Progress progress;
  for (int page = 1; page <= kManualPages; ++page) {
    if (const Status s = PrintPage(m, page, progress); !s) return s;
  }
  return m.ClosePrinter();
}

// The recovery page, in the colour of the last mark (yellow before the first). Done when the
// user wants to try again; "N" or "Q" end the program at once.
Status AskToTryAgain(Machine& m) {
  if (const Status s = PrintLineAt(m, 20, 26, "Printer Not Ready - Check Set-up"); !s) return s;
  if (const Status s = PrintLineAt(m, 21, 26, "Device I/O Error  Hardware Problem"); !s) return s;
  if (const Status s = PrintLineAt(m, 22, 26, "Want to Try Print Manual Again (Y/N) ?"); !s) {
    return s;
  }
  for (;;) {
    const Outcome<Key> key = m.ReadKey();
    if (!key) return key.stop();
    if (key->Is('Y')) return {};
    if (key->Is('N') || key->Is('Q')) return m.EndProgram();
    m.Beep();
  }
}

Status ShowClosingScreen(Machine& m) {
  if (const Status s = m.SetTextColor(14, 0); !s) return s;
  if (const Status s = PrintLineAt(m, 14, 14, "    Done with manual print-out returning to DOS");
      !s) {
    return s;
  }
  if (const Status s = PrintLineAt(m, 15, 14, "             or  TWL Help Screen Menu"); !s) {
    return s;
  }
  return m.Wait(3);
}

}  // namespace

Status PrintManual(Machine& machine) {
  for (;;) {
    const Status printed = PrintAllPages(machine);
    if (printed) break;
    // The program's end (a closed window) ends it here.
    if (printed.stop().is_end()) return printed;
    // Whatever failed (in practice the printer), printing stops where it was; the code is
    // neither tested nor shown.
    if (const Status asked = AskToTryAgain(machine); !asked) return asked;
  }
  if (const Status s = ShowClosingScreen(machine); !s) return s;
  return machine.EndProgram();
}

}  // namespace twl
