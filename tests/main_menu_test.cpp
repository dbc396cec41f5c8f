// The main menu through key scripts, as a user sees it.
#include <gtest/gtest.h>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(MainMenuTest, ShowsItsRowsAtColumn22InYellow) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("menu"), "main_menu"));
  EXPECT_NE(run.Json("menu").find("\"mode\": \"graphics\""), std::string::npos);
  EXPECT_EQ(run.JsonNumber("menu", "text_color"), 14);
  EXPECT_EQ(run.Palette("menu"),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  // The text is drawn in attribute 14: the "*" at row 4, column 23 has ink of that attribute.
  const auto attributes = run.Attributes("menu");
  ASSERT_EQ(attributes.size(), 640u * 350u);
  int ink = 0;
  for (int y = 3 * 14; y < 4 * 14; ++y) {
    for (int x = 22 * 8; x < 23 * 8; ++x)
      ink += attributes[static_cast<std::size_t>(y * 640 + x)] == 14;
  }
  EXPECT_GT(ink, 4);
}

TEST(MainMenuTest, KeysThatSelectNothingBeepAndRedrawTheMenu) {
  TempDir dir;
  // Lower-case letters, digits, Enter and a function key select nothing.
  const HeadlessRun run = RunHeadless("twl", "t{SNAP one}q5\n{F1}{SNAP five}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.JsonNumber("one", "beeps"), 1);
  EXPECT_EQ(run.JsonNumber("five", "beeps"), 5);
  EXPECT_TRUE(ShowsScreen(run.Text("five"), "main_menu"));
}

}  // namespace
}  // namespace twl::testkit
