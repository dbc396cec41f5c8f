// DOCLST: prints the ten pages of the manual with a progress mark per page, offers to start
// again when the printer fails, and ends with a closing message shown for three seconds.
#include "manual/manual_printer.h"

#include <string>

#include "core/screen_text.h"
#include "manual/manual_text.h"
#include "platform/failure.h"

namespace twl {

namespace {

// The progress line: a mark "**" per printed page, three columns apart, each page's in the
// next colour.
struct Progress {
  int column = 33;
  int color = 3;
};

void ShowStartScreen(Machine& m) {
  m.SetDisplayMode(DisplayMode::kText);
  m.SetTextColor(14, 0);
  m.ClearScreen();
  m.SetCursor(10, 14);
  m.PrintText("Print Out of Threadwhirl (TWL) Users Manual");
  m.SetCursor(12, 14);
  m.PrintText("Is Now in Progress **");
}

void MarkPage(Machine& m, Progress& progress) {
  progress.column += 3;
  progress.color += 1;
  m.SetTextColor(progress.color, 0);
  m.SetCursor(12, progress.column);
  m.PrintText("**");
}

// Sends one page of 66 lines: two empty lines, the heading, an empty line, the content, and
// empty lines to the end of the page. No form feed: the paper is assumed to stand at the top
// of a sheet, and pages follow one another by their line count alone.
void PrintPage(Machine& m, int page, Progress& progress) {
  int line = 1;
  const auto empty_lines_to = [&](int next_line) {
    for (; line < next_line; ++line) m.PrinterEndLine();
  };
  const auto text_line = [&](int column, std::string_view text) {
    m.PrinterTab(column);
    m.PrinterText(text);
    m.PrinterEndLine();
    ++line;
  };
  empty_lines_to(3);
  text_line(kTextColumn, "PAGE " + std::to_string(page) + " OF 10");
  for (const ManualLine& content : ManualPageText(page)) {
    empty_lines_to(content.line);
    text_line(content.column, content.text);
  }
  MarkPage(m, progress);
  empty_lines_to(kLinesPerPage + 1);
}

// The whole manual from the first line of page 1. Closing the printer hands the job to a
// spooler and waits for it, so that a spooler that refuses the job is a failure too.
void PrintAllPages(Machine& m) {
  // A retry starts on a printer opened afresh, so that a printer fixed meanwhile is found.
  m.ClosePrinter();
  ShowStartScreen(m);
  Progress progress;
  for (int page = 1; page <= kManualPages; ++page) PrintPage(m, page, progress);
  m.ClosePrinter();
}

// The recovery page, in the colour of the last mark (yellow before the first). Returns when
// the user wants to try again; "N" or "Q" end the program at once.
void AskToTryAgain(Machine& m) {
  PrintLineAt(m, 20, 26, "Printer Not Ready - Check Set-up");
  PrintLineAt(m, 21, 26, "Device I/O Error  Hardware Problem");
  PrintLineAt(m, 22, 26, "Want to Try Print Manual Again (Y/N) ?");
  for (;;) {
    const std::string key = m.ReadKeys(1);
    if (key == "Y") return;
    if (key == "N" || key == "Q") m.EndProgram();
    m.Beep();
  }
}

void ShowClosingScreen(Machine& m) {
  m.SetTextColor(14, 0);
  PrintLineAt(m, 14, 14, "    Done with manual print-out returning to DOS");
  PrintLineAt(m, 15, 14, "             or  TWL Help Screen Menu");
  m.Wait(3);
}

}  // namespace

void PrintManual(Machine& machine) {
  for (;;) {
    try {
      PrintAllPages(machine);
      break;
    } catch (const Failure&) {
      // Whatever failed (in practice the printer), printing stops where it was; the code is
      // neither tested nor shown.
      AskToTryAgain(machine);
    }
  }
  ShowClosingScreen(machine);
  machine.EndProgram();
}

}  // namespace twl
