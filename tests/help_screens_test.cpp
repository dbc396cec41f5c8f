// The help menu and every help screen in the real designer: titles, text rows, pointer lines
// and key prompts on their rows, and after the last page the help menu again.
#include <gtest/gtest.h>

#include <string>

#include "help_test_kit.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// The help screens by their letters, with their numbers of pages; page N of the screen of
// letter K is the expected screen help_K_N.
const struct {
  char key;
  int pages;
} kHelpScreens[] = {{'T', 2}, {'O', 1}, {'W', 2}, {'L', 1}, {'C', 2}, {'P', 2},
                    {'G', 1}, {'S', 2}, {'D', 2}, {'X', 1}, {'R', 1}};

std::string Page(char key, int page) {
  return std::string(1, key) + "_" + std::to_string(page);
}

TEST(HelpScreensTest, EveryScreenShowsItsPagesOnTheirRowsAndReturnsToTheHelpMenu) {
  std::string keys = "H{SNAP menu}";
  for (const auto& screen : kHelpScreens) {
    keys += screen.key;
    for (int page = 1; page <= screen.pages; ++page)
      keys += "{SNAP " + Page(screen.key, page) + "} ";
    keys += std::string("{SNAP back") + screen.key + "}";
  }
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", keys, dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;

  for (const auto& screen : kHelpScreens) {
    for (int page = 1; page <= screen.pages; ++page) {
      const std::string snap = Page(screen.key, page);
      EXPECT_TRUE(ShowsScreen(run.Text(snap), "help_" + snap)) << snap;
    }
    const std::string back = std::string("back") + screen.key;
    EXPECT_TRUE(ShowsScreen(run.Text(back), "help_menu")) << back;
  }
  // Nothing beeped, and the screens kept the designer's yellow text in graphics mode.
  EXPECT_EQ(run.JsonNumber("backR", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("T_1", "text_color"), 14);
  EXPECT_NE(run.Json("T_1").find("\"mode\": \"graphics\""), std::string::npos);
}

TEST(HelpScreensTest, HelpMenuShowsItsRowsAndOnlyItsCapitalsSelect) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "H{SNAP menu}ht1{F1}{ENTER}i{SNAP beeped}Q{SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("menu"), "help_menu"));
  EXPECT_EQ(run.JsonNumber("beeped", "beeps"), 6);
  EXPECT_EQ(run.Text("beeped"), run.Text("menu"));
  EXPECT_TRUE(ShowsScreen(run.Text("main"), "main_menu"));
}

TEST(HelpScreensTest, NoticePageStatesTheTermsAndReturnsToTheHelpMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "HI{SNAP notice}x{SNAP back}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("notice"), "help_notice"));
  const std::string page = run.Text("notice");
  for (const std::string fact : {"MIT licence", "Terminus Font by Dimitar Zhekov",
                                 "SIL Open Font License", "README", "Print Screen"}) {
    EXPECT_NE(page.find(fact), std::string::npos) << fact;
  }
  EXPECT_EQ(run.Row("notice", 23), FullRow("  Press Any Key to Continue"));
  // The user's address is a form to fill in: a label and three lines to write on.
  EXPECT_EQ(run.At("notice", 17, 3, 23), "Your name and address: ");
  for (int row = 17; row <= 19; ++row)
    EXPECT_EQ(run.At("notice", row, 26, 36), std::string(36, '_'));
  EXPECT_TRUE(ShowsScreen(run.Text("back"), "help_menu"));
  EXPECT_EQ(run.JsonNumber("back", "beeps"), 0);
}

}  // namespace
}  // namespace twl::testkit
