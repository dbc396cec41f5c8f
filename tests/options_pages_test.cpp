// The options menu and its four pages in the real designer, as a user sees them: the menu at
// column 23, titles, explanation rows, questions and confirmations on their rows, and an
// overflowing value ending in the error handler's message and the main menu.
#include <gtest/gtest.h>

#include <string>

#include "help_test_kit.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Runs the program headless on a script of keys, in which each {SNAP name} keeps the screen of
// that moment, and then compares the kept screens row by row. One run can so cover a whole walk
// through the pages, since the snapshots are read only after it has ended. Each test first
// requires exit status 3 and stops there otherwise, because the screens mean nothing after a run
// that went wrong. A row counts as blank only if all its 80 columns are spaces, so stray
// characters left by an earlier page are noticed too.
bool Blank(const HeadlessRun& run, const std::string& snap, int row) {
  return run.Row(snap, row) == std::string(80, ' ');
}

TEST(OptionsPagesTest, MenuAndPagesShowTheirLinesOnTheirRows) {
  TempDir dir;
  // X opens the options menu and T the first delay page. The blank after each confirmation is the
  // "any key" that leads on: to the second page, back to the menu, or from the key page to the
  // flag question. A snapshot placed before the typed answer shows the bare question, one placed
  // after Enter shows the answer and its confirmation.
  const HeadlessRun run = RunHeadless(
      "twl",
      "X{SNAP menu}T{SNAP view}5\n{SNAP view_set} {SNAP rotation}70\n10\n{SNAP rotation_set} "
      "A{SNAP flow} {SNAP flag}OFF\n{SNAP flag_set} Q{SNAP main}",
      dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;

  const struct {
    int row;
    std::string text;
  } menu[] = {
      {7, " * Time Delay and Options Set Menu *"},
      {9, "  (T) = Time Delays Set Function"},
      {10, "  (A) = Automatic Program Flow"},
      {11, "  (x) = Next Revision..."},
      {12, "  (y) = Next Revision..."},
      {13, "  (Q) = Quit - Return to Main Menu"},
      {15, "    Select - Press Letter Code ?"},
  };
  for (const auto& line : menu) {
    EXPECT_EQ(run.Row("menu", line.row), FullRow(line.text, 23)) << line.row;
  }
  // The rows next to the menu's text must be empty, so a line that slips by one row fails here as
  // well as above.
  for (int row : {1, 6, 8, 14, 16, 25}) EXPECT_TRUE(Blank(run, "menu", row)) << row;

  // The view delay page: title, eight rows of explanation, the question and its answer.
  EXPECT_EQ(run.Row("view", 2), FullRow("  Time Delays Set Function:"));
  // The explanation is checked only for being there, so its wording may change, but its extent may
  // not: rows 4 to 11 must be filled and row 12 empty.
  for (int row = 4; row <= 11; ++row) EXPECT_FALSE(Blank(run, "view", row)) << row;
  for (int row : {1, 3, 12, 14}) EXPECT_TRUE(Blank(run, "view", row)) << row;
  EXPECT_EQ(run.Row("view", 13), FullRow("  New Value For View Design Time Delay = ? "));
  EXPECT_EQ(run.Row("view_set", 13), FullRow("  New Value For View Design Time Delay = ? 5"));
  EXPECT_EQ(run.Row("view_set", 15), FullRow("  VDTD is now set to  5 seconds."));
  EXPECT_TRUE(Blank(run, "view_set", 16));
  EXPECT_EQ(run.Row("view_set", 17),
            FullRow("  Press Any Key to Continue Time Delays Set Function"));

  EXPECT_EQ(run.Row("rotation", 2), FullRow("  Screen 2  Time Delays Set Function:"));
  for (int row = 4; row <= 10; ++row) EXPECT_FALSE(Blank(run, "rotation", row)) << row;
  for (int row : {3, 11}) EXPECT_TRUE(Blank(run, "rotation", row)) << row;
  // Both answers are in by this snapshot, so the two questions (rows 12 and 16) and their
  // confirmations (rows 14 and 18) stand on the screen together.
  EXPECT_EQ(run.Row("rotation_set", 12),
            FullRow("  New Value For Start Color Rotation Delay = ? 70"));
  EXPECT_EQ(run.Row("rotation_set", 14), FullRow("  SCRD is now set to  70 integer value."));
  EXPECT_EQ(run.Row("rotation_set", 16),
            FullRow("  New Value For Precision Delay Step Increment = ? 10"));
  EXPECT_EQ(run.Row("rotation_set", 18), FullRow("  PDSI is now set to  10 integer value."));
  EXPECT_EQ(run.Row("rotation_set", 20), FullRow("  Press Any Key to Continue"));
  for (int row : {13, 15, 17, 19}) EXPECT_TRUE(Blank(run, "rotation_set", row)) << row;

  // The page about the keys: text on rows 4-5, 7-14, 16-18 and 20-22.
  EXPECT_EQ(run.Row("flow", 2), FullRow("  Automatic Program Flow Select Function:"));
  // Comparing the two flags checks both directions at once: a text row must not be empty, and a
  // gap such as row 6 or 15 must be.
  for (int row = 3; row <= 23; ++row) {
    const bool text = (row >= 4 && row <= 5) || (row >= 7 && row <= 14) ||
                      (row >= 16 && row <= 18) || (row >= 20 && row <= 22);
    EXPECT_EQ(!Blank(run, "flow", row), text) << row;
  }
  EXPECT_EQ(run.Row("flow", 24), FullRow("  Press Any Key to Continue"));

  EXPECT_EQ(run.Row("flag", 2), FullRow("  Screen 2  Automatic Program Flow Select Function:"));
  for (int row = 4; row <= 6; ++row) EXPECT_FALSE(Blank(run, "flag", row)) << row;
  EXPECT_EQ(run.Row("flag", 8), FullRow("  Set Automatic Rotate Colors Flag = ? "));
  EXPECT_EQ(run.Row("flag_set", 10), FullRow("  ARCF is now set to  OFF"));
  for (int row = 12; row <= 15; ++row) EXPECT_FALSE(Blank(run, "flag_set", row)) << row;
  for (int row : {9, 11, 16}) EXPECT_TRUE(Blank(run, "flag_set", row)) << row;
  EXPECT_EQ(run.Row("flag_set", 17), FullRow("  Press Any Key to Continue"));

  EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  // The count runs from the start of the program, so zero here means that no key or value on the
  // whole walk was refused.
  EXPECT_EQ(run.JsonNumber("main", "beeps"), 0);
  // The pages set no colours of their own: yellow text on the graphics screen throughout.
  EXPECT_EQ(run.JsonNumber("flag_set", "text_color"), 14);
  EXPECT_NE(run.Json("flag_set").find("\"mode\": \"graphics\""), std::string::npos);
}

TEST(OptionsPagesTest, AnOverflowingValueShowsTheOverflowMessageThenTheMainMenu) {
  TempDir dir;
  // 40000 is above 32767, the largest 16-bit value, so storing the answer fails. The blank after
  // the first snapshot is the key that the message waits for before the main menu returns.
  const HeadlessRun run = RunHeadless("twl", "XT40000\n{SNAP overflow} {SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("overflow", 20, 26, 38), "Calculation Overflow Error - Try Again");
  EXPECT_EQ(run.At("overflow", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

TEST(OptionsPagesTest, QuitAtTheFlagQuestionGoesStraightToTheMainMenu) {
  TempDir dir;
  // The blank passes the page about the keys, and QUIT answers the flag question. No further key
  // follows, unlike after OFF, so the main menu must come without a confirmation.
  const HeadlessRun run = RunHeadless("twl", "XA QUIT\n{SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  // A refused answer would beep, so this shows that QUIT is taken as a command and not as a wrong
  // flag value.
  EXPECT_EQ(run.JsonNumber("main", "beeps"), 0);
}

}  // namespace
}  // namespace twl::testkit
