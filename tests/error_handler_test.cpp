// The designer's error handler: every message at its rows over what the screen showed, the
// way back chosen by the code and DiskStep, the design file closed before going on, and the
// display that cannot enter graphics mode.
#include <gtest/gtest.h>

#include "core/screens.h"
#include "disk_fixtures.h"
#include "screen_files.h"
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

TEST(ErrorHandlerTest, EveryCodeShowsItsMessageAndGoesOnWhereItsStepSays) {
  // "error_general" is the message of every code without one of its own, with its number.
  const struct {
    int code;
    float disk_step;
    const char* screen;
    NextScreen next;
  } cases[] = {
      {6, 0, "error_overflow", ShowMainMenu},
      {6, 25, "error_overflow", ShowMainMenu},
      {53, 20, "error_no_design_files", ShowMainMenu},
      {53, 8, "error_file_not_found", GetDialogue},
      {53, 0, "error_file_not_found", DeleteDialogue},
      {53, 25, "error_file_not_found", GetDialogue},
      {64, 0, "error_bad_file_name", DeleteDialogue},
      {64, 25, "error_bad_file_name", SaveDialogue},
      {64, 8, "error_bad_file_name", GetDialogue},
      {64, 20, "error_bad_file_name", GetDialogue},
      {76, 0, "error_bad_path", ShowMainMenu},
      {76, 8, "error_bad_path", ShowMainMenu},
      {76, 25, "error_bad_path", ShowMainMenu},
      {62, 8, "error_general", ShowMainMenu},
      {61, 25, "error_general", ShowMainMenu},
      {9, 0, "error_general", ShowMainMenu},
      {11, 0, "error_general", ShowMainMenu},
      {55, 8, "error_general", ShowMainMenu},
      {57, 20, "error_general", ShowMainMenu},
      {75, 25, "error_general", ShowMainMenu},
  };
  for (const auto& c : cases) {
    const std::string what = "code " + std::to_string(c.code) + ", step " +
                             std::to_string(static_cast<int>(c.disk_step));
    const std::string general = "Error Code = " + std::to_string(c.code) + " ";
    // Without a key the handler is caught at its wait, its message on the screen.
    DesignerInProcess waiting;
    waiting.program().DiskStep = c.disk_step;
    const Next waited = HandleError(waiting.program(), static_cast<ErrorCode>(c.code));
    EXPECT_TRUE(waited.stop && waited.stop->is_end()) << what;
    EXPECT_TRUE(ShowsScreen(waiting.screen(), c.screen)) << what;
    if (c.screen == std::string("error_general")) {
      EXPECT_EQ(waiting.At(21, 26, static_cast<int>(general.size())), general) << what;
    }
    EXPECT_EQ(waiting.program().ErrorCode, static_cast<float>(c.code)) << what;

    // Over what the screen showed, which stays.
    DesignerInProcess over;
    over.program().DiskStep = c.disk_step;
    for (int row = 1; row <= 25; ++row) {
      EXPECT_TRUE(over.machine().SetCursor(row, 1));
      over.machine().PrintText(std::string(25, '.'));
    }
    static_cast<void>(HandleError(over.program(), static_cast<ErrorCode>(c.code)));
    for (int row : {1, 20, 21, 22, 25}) {
      EXPECT_EQ(over.At(row, 1, 25), std::string(25, '.')) << what;
    }

    // A key, and the handler names where to go on.
    DesignerInProcess keyed("x");
    keyed.program().DiskStep = c.disk_step;
    const Next next = HandleError(keyed.program(), static_cast<ErrorCode>(c.code));
    EXPECT_STREQ(NameOf(next.run), NameOf(c.next)) << what;
    EXPECT_EQ(keyed.program().DiskStep, c.disk_step) << what;
    if (c.code == 64) {
      // The message is blanked before the dialogue asks again.
      EXPECT_EQ(keyed.At(21, 26, 37), std::string(37, ' ')) << what;
      EXPECT_EQ(keyed.At(22, 26, 26), std::string(26, ' ')) << what;
    } else {
      EXPECT_TRUE(ShowsScreen(keyed.screen(), c.screen)) << what;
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
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_NE(run.Json("adapter").find("\"mode\": \"text\""), std::string::npos);
  EXPECT_TRUE(ShowsScreen(run.Text("adapter"), "error_adapter"));
  // After the key: no exit screen, the display in text mode, light grey on black.
  EXPECT_NE(run.Json("end").find("\"mode\": \"text\""), std::string::npos);
  EXPECT_EQ(run.JsonNumber("end", "text_color"), 7);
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
  for (const std::string key : {"a", "A", "\n", "{F1}", "{ESC}", " ", "{UP}"}) {
    TempDir dir;
    const auto run = RunHeadless("twl", "G{SNAP told}" + key + "{SNAP menu}", dir);
    EXPECT_TRUE(ShowsScreen(run.Text("told"), "get_without_design_files")) << key;
    EXPECT_TRUE(ShowsScreen(run.Text("menu"), "main_menu")) << key;
    EXPECT_EQ(run.JsonNumber("menu", "beeps"), 0) << key;
  }
}

TEST(ErrorHandlerTest, ADivisionByZeroInADrawingShowsCode11ThenTheMenu) {
  TempDir dir;
  // A one-line design whose colour list ends at once: no colour.
  const auto run = RunHeadless("twl", "O157\n1\n16\nY\n{SNAP error}x{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(ShowsScreen(run.Text("error"), "error_general"));
  EXPECT_EQ(run.At("error", 21, 26, 16), "Error Code = 11 ");
  EXPECT_TRUE(ShowsScreen(run.Text("menu"), "main_menu"));
}

}  // namespace
}  // namespace twl::testkit
