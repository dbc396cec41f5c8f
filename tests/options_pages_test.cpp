// The options menu and its four pages in the real designer, as a user sees them: the menu at
// column 23, titles, explanation rows, questions and confirmations on their rows, and an
// overflowing value ending in the error handler's message and the main menu.
#include <gtest/gtest.h>

#include <string>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(OptionsPagesTest, MenuAndPagesShowTheirLinesOnTheirRows) {
  TempDir dir;
  const HeadlessRun run = RunHeadless(
      "twl",
      "X{SNAP menu}T{SNAP view}5\n{SNAP view_set} {SNAP rotation}70\n10\n{SNAP rotation_set} "
      "A{SNAP flow} {SNAP flag}OFF\n{SNAP flag_set} Q{SNAP main}",
      dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  const struct {
    const char* snapshot;
    const char* screen;
  } screens[] = {
      {"menu", "options_menu"},
      {"view", "options_view_delay"},
      {"view_set", "options_view_delay_5"},
      {"rotation", "options_rotation_delay"},
      {"rotation_set", "options_rotation_delay_70_10"},
      {"flow", "options_program_flow"},
      {"flag", "options_rotate_flag"},
      {"flag_set", "options_rotate_flag_off"},
      {"main", "main_menu"},
  };
  for (const auto& s : screens)
    EXPECT_TRUE(ShowsScreen(run.Text(s.snapshot), s.screen)) << s.snapshot;
  EXPECT_EQ(run.JsonNumber("main", "beeps"), 0);
  // The pages set no colours of their own: yellow text on the graphics screen throughout.
  EXPECT_EQ(run.JsonNumber("flag_set", "text_color"), 14);
  EXPECT_NE(run.Json("flag_set").find("\"mode\": \"graphics\""), std::string::npos);
}

TEST(OptionsPagesTest, AnOverflowingValueShowsTheOverflowMessageThenTheMainMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "XT40000\n{SNAP overflow} {SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("overflow", 20, 26, 38), "Calculation Overflow Error - Try Again");
  EXPECT_EQ(run.At("overflow", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_TRUE(ShowsScreen(run.Text("main"), "main_menu"));
}

TEST(OptionsPagesTest, QuitAtTheFlagQuestionGoesStraightToTheMainMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "XA QUIT\n{SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("main"), "main_menu"));
  EXPECT_EQ(run.JsonNumber("main", "beeps"), 0);
}

}  // namespace
}  // namespace twl::testkit
