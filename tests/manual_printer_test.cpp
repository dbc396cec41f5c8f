// DOCLST as a user runs it: the ten printed pages byte for byte in their layout, the progress
// marks' columns and colours, the closing screen, and printers that are missing, full or fail
// in the middle of page 4, with the recovery page and its keys.
#include "manual/manual_printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

constexpr int kLines = 660;

// The printed lines without their CR LF; fails the test when a line ends otherwise.
std::vector<std::string> PrintedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "bytes after the last CR LF: " << bytes.substr(start);
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Line `line` (1..66) of page `page` (1..10).
const std::string& Line(const std::vector<std::string>& lines, int page, int line) {
  return lines.at(static_cast<std::size_t>((page - 1) * 66 + line - 1));
}

std::string Margin(const std::string& text) {
  return std::string(9, ' ') + text;
}

// The complete manual as a working printer receives it.
std::string FullManual() {
  TempDir dir;
  const HeadlessRun run = RunHeadless("doclst", "", dir);
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  return ReadFile(dir.File(".printer"));
}

// The attribute of the ink in a text cell (the most frequent non-background pixel value).
int InkAt(const HeadlessRun& run, const std::string& snap, int row, int column) {
  const auto pixels = run.Attributes(snap);
  int counts[16] = {};
  for (int y = (row - 1) * 14; y < row * 14; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) {
      ++counts[pixels.at(static_cast<std::size_t>(y * 640 + x))];
    }
  }
  int best = 0;
  for (int a = 1; a < 16; ++a) best = counts[a] > counts[best] || best == 0 ? a : best;
  return counts[best] > 0 ? best : 0;
}

TEST(ManualPrinterTest, PrintsTenPagesOfSixtySixLinesInTheirLayout) {
  const std::string bytes = FullManual();
  EXPECT_EQ(bytes.find('\f'), std::string::npos);
  const std::vector<std::string> lines = PrintedLines(bytes);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_LE(line.size(), 74u) << line;
    // Every text line starts after the margin: tabbed to column 10 (or 23).
    if (!line.empty()) {
      EXPECT_GE(line.find_first_not_of(' '), 9u) << line;
    }
  }
  for (int page = 1; page <= 10; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(Line(lines, page, 1), "");
    EXPECT_EQ(Line(lines, page, 2), "");
    EXPECT_EQ(Line(lines, page, 3), Margin("PAGE " + std::to_string(page) + " OF 10"));
    EXPECT_EQ(Line(lines, page, 4), "");
    EXPECT_EQ(Line(lines, page, 66), "");
  }

  // The table of contents on page 1.
  const char* contents[] = {
      "        (T) = Triangle Rotate Function ............  2 ",
      "        (O) = One Line Segment Rotate .............  2 ",
      "        (W) = Two Line Segment Rotate .............  3 ",
      "        (L) = Last Design Re-Display ..............  3 ",
      "        (C) = Colors Rotate (R) Function ..........  4 ",
      "        (P) = Palette Select Function .............  4 ",
      "        (G) = Get Data Files From Disk ............  5 ",
      "        (S) = Save Data - of Last Pattern .........  5 ",
      "        (D) = Delete Data Files From Disk .........  6 ",
      "        (X) = Time Delays and Options Menu ........  6 ",
      "        (T) = Time Delays Set Explained ...........  7 ",
      "        (A) = Auto Program Flow Options ...........  8 ",
      "        (R) = Run Demo TWL Designs Menu ...........  9 ",
      "        (M) = Manual - Print Users Manual .........  9 ",
  };
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Line(lines, 1, 15 + i), Margin(contents[i])) << 15 + i;
  // The notice's row names page 10 with its dots and number aligned like the rows above.
  const std::string info = Line(lines, 1, 29);
  EXPECT_EQ(info.substr(0, 23), Margin("        (I) = "));
  EXPECT_EQ(info.size(), Line(lines, 1, 28).size());
  EXPECT_EQ(info.rfind('.'), Line(lines, 1, 28).rfind('.'));
  EXPECT_EQ(info.substr(info.size() - 5), ". 10 ");
  EXPECT_EQ(Line(lines, 1, 30), Margin("        (Q) = Quit - Return to TWL Main Menu"));
  EXPECT_EQ(Line(lines, 1, 11), Margin("                  * *  Table of Contents  * *"));
  EXPECT_EQ(Line(lines, 1, 13),
            Margin("           *  TWL  Help Screen Menu  *            Page No."));
  EXPECT_EQ(Line(lines, 1, 32), Margin("          Select - Turn to Page No. Indicated ?"));

  // Titles, pointers and quoted lines where the pages have them.
  const struct {
    int page;
    int line;
    std::string text;
  } quoted[] = {
      {2, 5, "Triangle Rotate Function Help Screen:"},
      {2, 32, "One Line Segment Rotate Function Help Screen:"},
      {3, 5, "Two Line Segment Rotate Function Help Screen:"},
      {3, 30, "Last Design Re-Display Function Help Screen:"},
      {3, 45, "See Save Data Help Screen for more info..."},
      {4, 5, "Rotate Colors Function Help Screen:"},
      {4, 27, "See Set Time Delays and Options Help Screen for more info..."},
      {4, 30, "Palette Select Function Help Screen:"},
      {4, 56, "See Get Data Files Help Screen for more info..."},
      {5, 5, "Get Data Files From Disk Function Help Screen:"},
      {5, 20, "See Delete Data Files Help Screen for more info..."},
      {5, 23, "Save Data Files To Disk Function Help Screen:"},
      {5, 49, "See Get Data Files Help Screen for more info..."},
      {6, 5, "Delete Data Files From Disk Function Help Screen:"},
      {6, 32, "See Save Data Files Help Screen for more info..."},
      {6, 35, "Time Delays and Options Menu Help Screen:"},
      {6, 46, "         This is the Time Delays and Options Menu:"},
      {7, 5, "Time Delays Set Function:"},
      {7, 17, "New Value For View Design Time Delay = 10  (10  ENTER)"},
      {7, 19, "VDTD is now set to  10 seconds."},
      {7, 21, "Press Any Key to Continue Time Delays Set Function"},
      {7, 23, "In the Program you press any key to go to next screen..."},
      {7, 26, "Screen 2  Time Delays Set Function:"},
      {7, 37, "New Value For Start Color Rotation Delay = 70  (70  ENTER)"},
      {7, 39, "SCRD is now set to  70 integer value."},
      {7, 41, "New Value For Precision Delay Step Increment = 10  (10  ENTER)"},
      {7, 43, "PDSI is now set to  10 integer value."},
      {7, 45, "In the Program you press any key to return to the Set Menu."},
      {8, 5, "Automatic Program Flow Select Function:"},
      {8, 30, "Screen 2  Automatic Program Flow Select Function:"},
      {8, 36, "Set Automatic Rotate Colors Flag = ON  (ON  ENTER)"},
      {8, 38, "ARCF is now set to  ON"},
      {8, 45, "In the Program you press any key to return to the Set Menu."},
      {9, 5, "Demo TWL Designs Menu Help Screen:"},
      {9, 15, "Print Out of Users Manual - Help Screen:"},
      {9, 17, "This is the way it looks when you run the TWL Main Program:"},
      {9, 31, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ? Y"},
      {9, 33, "In the Program you press (Y) Yes to print the manual or "},
      {9, 34, "press (N) No to return to the TWL Help Screen Menu."},
      {10, 46, "                   * *  THE BEGINNING  * *"},
  };
  for (const auto& q : quoted) {
    EXPECT_EQ(Line(lines, q.page, q.line), Margin(q.text)) << q.page << ":" << q.line;
  }
  for (int line = 35; line <= 44; ++line)
    EXPECT_EQ(Line(lines, 10, line), Margin(std::string(61, '_')));

  // The options menu picture stands at column 23, as on the screen.
  const struct {
    int line;
    std::string text;
  } picture[] = {
      {48, " * Time Delay and Options Set Menu *"},
      {50, "  (T) = Time Delays Set Function"},
      {51, "  (A) = Automatic Program Flow"},
      {52, "  (x) = Next Revision..."},
      {53, "  (y) = Next Revision..."},
      {54, "  (Q) = Quit - Return to Main Menu"},
      {56, "    Select - Press Letter Code ?"},
  };
  for (const auto& p : picture) {
    EXPECT_EQ(Line(lines, 6, p.line), std::string(22, ' ') + p.text) << p.line;
  }
  for (int line : {47, 49, 55, 57}) EXPECT_EQ(Line(lines, 6, line), "") << line;
}

TEST(ManualPrinterTest, MarksEachPageInTheNextColorThenClosesAfterThreeSeconds) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("doclst", "", dir);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "manual_printer_done"));
  // The starting stars in yellow, then the marks of pages 1..10 in attributes 4..13.
  EXPECT_EQ(InkAt(run, "end", 12, 33), 14);
  for (int page = 1; page <= 10; ++page) {
    const int column = 33 + 3 * page;
    EXPECT_EQ(InkAt(run, "end", 12, column), 3 + page) << page;
    EXPECT_EQ(InkAt(run, "end", 12, column + 1), 3 + page) << page;
    EXPECT_EQ(InkAt(run, "end", 12, column + 2), 0) << page;
  }
  EXPECT_EQ(InkAt(run, "end", 14, 18), 14);
  EXPECT_NE(run.Json().find("\"mode\": \"text\""), std::string::npos);
  // Three seconds are 55 timer ticks; nothing else takes time.
  EXPECT_NE(run.Json().find("\"time\": 3.02"), std::string::npos) << run.Json();
}

TEST(ManualPrinterTest, APrinterThatFailsAtOnceShowsTheRecoveryPageInYellow) {
  // Cannot be opened (a time-out) and a full medium (out of paper).
  for (const std::string& printer :
       {std::string("/no/such/folder/printer"), std::string("/dev/full")}) {
    SCOPED_TRACE(printer);
    if (printer == "/dev/full" && !FileExists(printer)) continue;
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("doclst", "{SNAP recovery}N", dir, {{"TWL_PRINTER", printer}});
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_TRUE(ShowsScreen(run.Text("recovery"), "manual_printer_recovery"));
    EXPECT_EQ(InkAt(run, "recovery", 20, 26), 14);
    // "N" ends at once: the recovery page stays, no closing lines, no wait.
    EXPECT_EQ(run.Text("end"), run.Text("recovery"));
    EXPECT_NE(run.Json("end").find("\"time\": 0.000000}"), std::string::npos) << run.Json("end");
  }
}

TEST(ManualPrinterTest, APrinterCommandThatQuitsEarlyIsNoFinishedPrint) {
  // The whole manual fits in the pipe's buffer, and both commands end with status 0.
  for (const std::string& printer :
       {std::string("|exec true"), std::string("|head -c 100 >/dev/null")}) {
    SCOPED_TRACE(printer);
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("doclst", "{SNAP recovery}N", dir, {{"TWL_PRINTER", printer}});
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_EQ(run.At("recovery", 20, 26, 32), "Printer Not Ready - Check Set-up");
    EXPECT_EQ(run.Text("end").find("Done with manual print-out"), std::string::npos);
  }
}

// `length` characters of row `row` of the machine's screen from `column`, as read back.
std::string ScreenAt(const Machine& machine, int row, int column, int length) {
  std::string text;
  for (int at = column; at < column + length; ++at) {
    text += static_cast<char>(machine.ReadScreenChar(row, at));
  }
  return text;
}

// Whether `text` stands anywhere on the machine's screen.
bool OnScreen(const Machine& machine, const std::string& text) {
  for (int row = 1; row <= kTextRows; ++row) {
    if (ScreenAt(machine, row, 1, kTextColumns).find(text) != std::string::npos) return true;
  }
  return false;
}

// DOCLST inside the test process, on a headless machine whose printer's clock is the test's: a
// printer that does not answer times out at its answer time on that clock, at once.
TEST(ManualPrinterTest, AFifoThatNobodyReadsGivesTheRecoveryPageAtItsTimeOut) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ScopedEnv printer("TWL_PRINTER", dir.File("fifo"));
  HeadlessMachine doclst("N");
  const Status printed = PrintManual(doclst.machine);
  ASSERT_TRUE(EndsProgram(printed));
  EXPECT_EQ(printed.stop().status(), 0);
  EXPECT_EQ(ScreenAt(doclst.machine, 20, 26, 32), "Printer Not Ready - Check Set-up");
  EXPECT_EQ(doclst.printer_clock.Now(), std::chrono::seconds(10));
}

TEST(ManualPrinterTest, AClosedWindowEndsAPrintStuckOnItsPrinterAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ScopedEnv printer("TWL_PRINTER", dir.File("fifo"));
  // The window is closed while the first line waits for the FIFO's reader; and a second later,
  // which a printer's wait does not bring nearer, while the recovery page waits for its answer
  // once the printer has timed out.
  for (const auto& [keys, timed_out] :
       {std::pair<std::string, bool>{"{CLOSE}", false}, {"{WAIT 1}{CLOSE}", true}}) {
    SCOPED_TRACE(keys);
    HeadlessMachine doclst(keys);
    const Status printed = PrintManual(doclst.machine);
    // The program ends as a closed window ends it: at once, with status 0, the screen as it
    // stood; the print failed, and no closing lines follow.
    ASSERT_TRUE(EndsProgram(printed));
    EXPECT_EQ(printed.stop().status(), 0);
    EXPECT_EQ(doclst.printer_clock.Now() >= std::chrono::seconds(10), timed_out);
    EXPECT_EQ(ScreenAt(doclst.machine, 12, 14, 23), "Is Now in Progress **  ");
    EXPECT_FALSE(OnScreen(doclst.machine, "Done with manual print-out"));
    EXPECT_EQ(OnScreen(doclst.machine, "Printer Not Ready"), timed_out);
  }
}

TEST(ManualPrinterTest, ThePrintersAnswerTimeIsTheOneTwlPrinterTimeoutNames) {
  // The real program on the system's clock: a hundredth of a second instead of ten.
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  const HeadlessRun run =
      RunHeadless("doclst", "{SNAP recovery}N", dir,
                  {{"TWL_PRINTER", dir.File("fifo")}, {"TWL_PRINTER_TIMEOUT", "0.01"}});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.At("recovery", 20, 26, 32), "Printer Not Ready - Check Set-up");
  EXPECT_LT(seconds, 5);
}

TEST(ManualPrinterTest, APrinterTimeOutItDoesNotTakeStopsTheRunBeforeItStarts) {
  for (const std::string value : {"0", "0.0", "-1", "abc", "10s", " 10", "1e3", "0x10", "inf",
                                  "nan", ".", "1.2.3", "86401", "99999999999999999999"}) {
    SCOPED_TRACE(value);
    TempDir dir;
    const HeadlessRun run = RunHeadless("doclst", "", dir, {{"TWL_PRINTER_TIMEOUT", value}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.stderr_text,
              "doclst: bad TWL_PRINTER_TIMEOUT \"" + value +
                  "\" (use seconds above 0 and at most 86400, such as 30 or 0.5)\n");
    EXPECT_FALSE(FileExists(dir.File(".printer")));
    EXPECT_FALSE(run.Has("end"));
  }
  // The designer, which starts DOCLST, refuses it alike; the largest and a tiny time-out are
  // taken.
  TempDir dir;
  EXPECT_EQ(RunHeadless("twl", "", dir, {{"TWL_PRINTER_TIMEOUT", "x"}}).status, 1);
  for (const std::string value : {"86400", "0.001", "30."}) {
    SCOPED_TRACE(value);
    const HeadlessRun run = RunHeadless("doclst", "", dir, {{"TWL_PRINTER_TIMEOUT", value}});
    EXPECT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_NE(run.Text("end").find("Done with manual print-out"), std::string::npos);
  }
}

// Limits the size of the files the programs started from here may write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

// The bytes of pages 1..3 and of page 4 of the manual.
std::pair<std::size_t, std::size_t> PageFourAt(const std::string& manual) {
  std::size_t at = 0;
  for (int line = 0; line < 3 * 66; ++line) at = manual.find("\r\n", at) + 2;
  std::size_t end = at;
  for (int line = 0; line < 66; ++line) end = manual.find("\r\n", end) + 2;
  return {at, end - at};
}

TEST(ManualPrinterTest, APrinterFullInPageFourShowsThreeMarksAndItsKeys) {
  const std::string manual = FullManual();
  const auto [page_four, page_four_size] = PageFourAt(manual);
  // The printer file already holds so much that the size limit falls in the middle of page 4,
  // while the snapshots stay well below it.
  constexpr std::size_t kLimit = 1 << 20;
  const std::size_t padding = kLimit - page_four - page_four_size / 2;
  TempDir dir;
  WriteFile(dir.File(".printer"), std::string(padding, '#'));
  HeadlessRun run;
  {
    FileSizeLimit limit(kLimit);
    run = RunHeadless("doclst", "{SNAP failed}y{SNAP y}q{SNAP q}n{SNAP n}Y{SNAP again}Q", dir);
  }
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  // Pages 1 to 3 marked, in attributes 4 to 6; the recovery page in the last mark's colour.
  EXPECT_EQ(run.At("failed", 12, 14, 33), "Is Now in Progress ** ** ** **   ");
  EXPECT_EQ(InkAt(run, "failed", 12, 42), 6);
  EXPECT_EQ(run.At("failed", 22, 26, 38), "Want to Try Print Manual Again (Y/N) ?");
  EXPECT_EQ(InkAt(run, "failed", 22, 26), 6);
  // "y", "q" and "n" only beep; the page is not shown again.
  EXPECT_EQ(run.JsonNumber("y", "beeps"), 1);
  EXPECT_EQ(run.JsonNumber("q", "beeps"), 2);
  EXPECT_EQ(run.JsonNumber("n", "beeps"), 3);
  EXPECT_EQ(run.Text("n"), run.Text("failed"));
  // "Y" starts again from page 1 on a printer opened afresh, which is still full: the
  // recovery page comes before the first mark, in yellow.
  EXPECT_TRUE(ShowsScreen(run.Text("again"), "manual_printer_recovery"));
  EXPECT_EQ(InkAt(run, "again", 22, 26), 14);
  // "Q" ends without the closing lines.
  EXPECT_EQ(run.Text("end"), run.Text("again"));
  EXPECT_EQ(run.At("end", 14, 1, 80), std::string(80, ' '));
  // The printer got pages 1 to 3 and the first part of page 4, up to the limit.
  const std::string printed = ReadFile(dir.File(".printer"));
  ASSERT_EQ(printed.size(), kLimit);
  EXPECT_EQ(printed.substr(padding), manual.substr(0, kLimit - padding));
}

TEST(ManualPrinterTest, YesAfterAFailureInPageFourPrintsTheWholeManualAgainFromPageOne) {
  const std::string manual = FullManual();
  const auto [page_four, page_four_size] = PageFourAt(manual);
  const std::size_t taken = page_four + page_four_size / 2;
  TempDir dir;
  // A printer that takes part of page 4 and fails, then works once the user has fixed it.
  const std::string out = dir.File("paper");
  WriteFile(dir.File("printer.sh"), "if [ -e " + dir.File("fixed") + " ]; then exec cat >> " + out +
                                        "; fi\n: > " + dir.File("fixed") + "\nhead -c " +
                                        std::to_string(taken) + " >> " + out + "\nexit 1\n");
  const HeadlessRun run = RunHeadless("doclst", "{SNAP failed}Y", dir,
                                      {{"TWL_PRINTER", "|sh " + dir.File("printer.sh")}});
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(run.At("failed", 20, 26, 32), "Printer Not Ready - Check Set-up");
  EXPECT_EQ(run.At("end", 14, 14, 47), "    Done with manual print-out returning to DOS");
  // Page 1 again, with its two empty lines, right behind the part of page 4.
  EXPECT_EQ(ReadFile(out), manual.substr(0, taken) + manual);
}

}  // namespace
}  // namespace twl::testkit
