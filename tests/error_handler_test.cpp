// The designer's error handler: every message at its rows over what the screen showed, the
// way back chosen by the code and DiskStep, the design file closed before going on, and the
// display that cannot enter graphics mode.
#include <gtest/gtest.h>

#include "core/screens.h"
#include "disk_fixtures.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

using NextScreen = Next (*)(Program&);

// Compares function addresses and gives a readable name, so a failed expectation shows which
// screen was chosen instead of a bare pointer. A null pointer or a screen outside the four comes
// out as "something else", which matches no expected name in the table.
const char* NameOf(NextScreen screen) {
  if (screen == ShowMainMenu) return "main menu";
  if (screen == SaveDialogue) return "save dialogue";
  if (screen == GetDialogue) return "get dialogue";
  if (screen == DeleteDialogue) return "delete dialogue";
  return "something else";
}

// One expected message line, starting at column 26. The length of the text also decides how many
// columns are read back, so blanks at its end are compared too.
struct Line {
  int row;
  std::string text;
};

// A function despite its constant-like name: it builds the three lines afresh for each code. Code
// 61 gives "Error Code = 61 ", and the blank at the end is part of what is expected.
const std::vector<Line> kGeneral(int code) {
  return {{20, "Data Entry Error - Try Again"},
          {21, "Error Code = " + std::to_string(code) + " "},
          {22, "Press Any Key to Return to Menu"}};
}

// Each case runs the handler twice, on separate designers. The first has no key and stops at the
// wait, which keeps the message on the screen for checking; the second gets a key, so the handler
// returns and its choice of the next screen can be seen.
TEST(ErrorHandlerTest, EveryCodeShowsItsMessageAndGoesOnWhereItsStepSays) {
  const std::vector<Line> overflow = {{20, "Calculation Overflow Error - Try Again"},
                                      {21, "Reduce Value for Number of Rotations"},
                                      {22, "Press Any Key to Return to Menu"}};
  const std::vector<Line> no_files = {{21, "No TWL Data File in Directory"},
                                      {22, "Press Any Key to Return to Menu"}};
  const std::vector<Line> not_found = {{21, "Disk File Not Found - Enter Again"},
                                       {22, "Press Any Key to Continue"}};
  const std::vector<Line> bad_name = {{21, "Invalid Disk File Name - Enter Again"},
                                      {22, "Press Any Key to Continue"}};
  const std::vector<Line> bad_path = {{21, "Invalid Disk Path - Check Drives"},
                                      {22, "Press Any Key to Return to Menu"}};
  const struct {
    int code;
    // Only codes 53 and 64 depend on the step here. With 53, step 20 means an empty list and leads
    // to the menu, step 0 leads back to the delete dialogue, and 8 or 25 to the get dialogue. With
    // 64, step 0 leads to delete, 25 to save, and 8 or 20 to get. The other codes go to the main
    // menu whatever the step.
    float disk_step;
    std::vector<Line> lines;
    NextScreen next;
  } cases[] = {
      {6, 0, overflow, ShowMainMenu},       {6, 25, overflow, ShowMainMenu},
      {53, 20, no_files, ShowMainMenu},     {53, 8, not_found, GetDialogue},
      {53, 0, not_found, DeleteDialogue},   {53, 25, not_found, GetDialogue},
      {64, 0, bad_name, DeleteDialogue},    {64, 25, bad_name, SaveDialogue},
      {64, 8, bad_name, GetDialogue},       {64, 20, bad_name, GetDialogue},
      {76, 0, bad_path, ShowMainMenu},      {76, 8, bad_path, ShowMainMenu},
      {76, 25, bad_path, ShowMainMenu},     {62, 8, kGeneral(62), ShowMainMenu},
      {61, 25, kGeneral(61), ShowMainMenu}, {9, 0, kGeneral(9), ShowMainMenu},
      {11, 0, kGeneral(11), ShowMainMenu},  {55, 8, kGeneral(55), ShowMainMenu},
      {57, 20, kGeneral(57), ShowMainMenu}, {75, 25, kGeneral(75), ShowMainMenu},
  };
  for (const auto& c : cases) {
    const std::string what = "code " + std::to_string(c.code) + ", step " +
                             std::to_string(static_cast<int>(c.disk_step));
    // Without a key the handler is caught at its wait, its message on the screen over what
    // was there.
    DesignerInProcess waiting;
    waiting.program().DiskStep = c.disk_step;
    Machine& m = waiting.machine();
    // The dots fill columns 1 to 25, just left of where the messages begin. If they are still
    // there afterwards, the handler has neither cleared the screen nor written too far left.
    for (int row = 1; row <= 25; ++row) {
      EXPECT_TRUE(m.SetCursor(row, 1));
      m.PrintText(std::string(25, '.'));
    }
    const Next waited = HandleError(waiting.program(), static_cast<ErrorCode>(c.code));
    // The key script is empty, so the wait for a key ends the run, and that comes back as a stop
    // instead of a next screen.
    EXPECT_TRUE(waited.stop && waited.stop->is_end()) << what;
    for (const Line& line : c.lines) {
      EXPECT_EQ(waiting.At(line.row, 26, static_cast<int>(line.text.size())), line.text)
          << what << ", row " << line.row;
    }
    // The message rows themselves, and the top and bottom rows of the screen.
    for (int row : {1, 20, 21, 22, 25}) {
      EXPECT_EQ(waiting.At(row, 1, 25), std::string(25, '.')) << what;
    }
    EXPECT_EQ(waiting.program().ErrorCode, static_cast<float>(c.code)) << what;

    // A key, and the handler names where to go on.
    DesignerInProcess keyed("x");
    keyed.program().DiskStep = c.disk_step;
    const Next next = HandleError(keyed.program(), static_cast<ErrorCode>(c.code));
    EXPECT_STREQ(NameOf(next.run), NameOf(c.next)) << what;
    // The handler reads the step but must leave it as it was.
    EXPECT_EQ(keyed.program().DiskStep, c.disk_step) << what;
    if (c.code == 64) {
      // The message is blanked before the dialogue asks again.
      EXPECT_EQ(keyed.At(21, 26, 37), std::string(37, ' ')) << what;
      EXPECT_EQ(keyed.At(22, 26, 26), std::string(26, ' ')) << what;
    } else {
      // For the other codes the handler leaves its message standing; clearing it is not its task.
      EXPECT_EQ(keyed.At(c.lines[0].row, 26, static_cast<int>(c.lines[0].text.size())),
                c.lines[0].text)
          << what;
    }
  }
}

// Two designers take the two directions in turn: a file being read is simply closed, while one
// being written must be given up so that the old contents survive.
TEST(ErrorHandlerTest, TheOpenDesignFileIsClosedBeforeGoingOnAndAHalfWrittenOneDropped) {
  TempDir dir;
  WriteFile(dir.File("SHORT.T^W"), "1 2 3");
  WriteFile(dir.File("KEEP.T^W"), "old");
  const ScopedCurrentDirectory in_dir(dir.path());

  DesignerInProcess reading("x");
  EXPECT_TRUE(reading.machine().OpenForInput("SHORT.T^W"));
  reading.program().DiskStep = 8;
  // The returned screen is dropped on purpose, as only the effect on the open file matters here.
  static_cast<void>(HandleError(reading.program(), ErrorCode::kPastEndOfFile));
  EXPECT_FALSE(reading.machine().FileIsOpen());
  // Opening the same file once more succeeds only if the handler really released it.
  EXPECT_TRUE(reading.machine().OpenForInput("SHORT.T^W"));  // the channel is free again
  EXPECT_TRUE(reading.machine().CloseFile());

  DesignerInProcess writing("x");
  EXPECT_TRUE(writing.machine().OpenForOutput("KEEP.T^W"));
  EXPECT_TRUE(writing.machine().WriteFileText("half"));
  static_cast<void>(HandleError(writing.program(), ErrorCode::kDeviceFault));
  EXPECT_FALSE(writing.machine().FileIsOpen());
  // The text written before the failure must not have reached the file under its real name.
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), "old");
  EXPECT_EQ(VisibleNames(dir.path()), (std::set<std::string>{"KEEP.T^W", "SHORT.T^W"}));
}

TEST(ErrorHandlerTest, ADisplayWithoutTheGraphicsModeIsToldInTextAndEndsTheProgram) {
  TempDir dir;
  const auto run = RunHeadless("twl", "{SNAP adapter}x", dir, {{"TWL_ADAPTER", "CGA"}});
  // The program ends by itself here, hence 0; a run whose key script runs out ends with 3.
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_NE(run.Json("adapter").find("\"mode\": \"text\""), std::string::npos);
  const Line lines[] = {{8, "Wrong Graphics Adapter Installed"},
                        {9, "Requires 16 Color 640 X 350 EGA Card"},
                        {11, "You won't be able to run this EGA"},
                        {12, "Version of TWL Program on your computer."},
                        {13, "Try running the TWL Program on another"},
                        {14, "computer before returning it."},
                        {16, "Press Any Key to Return to  DOS >"}};
  for (const Line& line : lines) {
    // The whole row of 80 columns is compared: 25 blanks, the text, and blanks up to the edge. The
    // subtraction needs texts of at most 55 letters.
    EXPECT_EQ(run.Row("adapter", line.row),
              std::string(25, ' ') + line.text + std::string(55 - line.text.size(), ' '));
  }
  // Rows around and between the message blocks, which must stay empty.
  for (int row : {1, 7, 10, 15, 17, 25}) EXPECT_EQ(run.Row("adapter", row), std::string(80, ' '));
  // After the key: no exit screen, the display in text mode, light grey on black.
  EXPECT_NE(run.Json("end").find("\"mode\": \"text\""), std::string::npos);
  EXPECT_EQ(run.JsonNumber("end", "text_color"), 7);
  // The first message row is blank again, so the text was cleared on the way out.
  EXPECT_EQ(run.Row("end", 8), std::string(80, ' '));
}

// The code is handed in directly, without any failed change of display mode, which shows that the
// handler goes by the code alone.
TEST(ErrorHandlerTest, ACode5FromAnyOperationTakesTheAdapterWayOut) {
  DesignerInProcess designer("x");
  const Next next = HandleError(designer.program(), ErrorCode::kNotPossible);
  EXPECT_TRUE(next.stop && next.stop->is_end());
  EXPECT_EQ(designer.machine().screen().mode(), DisplayMode::kText);
  EXPECT_EQ(designer.machine().screen().text_color(), 7);
}

TEST(ErrorHandlerTest, AnyKeyEndsTheWait) {
  // Letters, Enter, a blank and keys that give no character must all count as a key. The folder is
  // empty, so "G" leads straight to the message and its wait.
  for (const std::string key : {"a", "A", "\n", "{F1}", "{ESC}", " ", "{UP}"}) {
    TempDir dir;
    const auto run = RunHeadless("twl", "G{SNAP told}" + key + "{SNAP menu}", dir);
    EXPECT_EQ(run.At("told", 21, 26, 29), "No TWL Data File in Directory") << key;
    EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *") << key;
    // No key is answered with a beep, as a refused one might be.
    EXPECT_EQ(run.JsonNumber("menu", "beeps"), 0) << key;
  }
}

TEST(ErrorHandlerTest, ADivisionByZeroInADrawingShowsCode11ThenTheMenu) {
  TempDir dir;
  // A one-line design whose colour list ends at once: no colour.
  const auto run = RunHeadless("twl", "O157\n1\n16\nY\n{SNAP error}x{SNAP menu}", dir);
  // The script runs out at the main menu, so the program survived the error and was still waiting
  // for keys.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("error", 20, 26, 28), "Data Entry Error - Try Again");
  EXPECT_EQ(run.At("error", 21, 26, 16), "Error Code = 11 ");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

}  // namespace
}  // namespace twl::testkit
