// The exit screen: the notice in yellow on black in text mode, Enter (after whatever was typed)
// ends the program, and the operating system gets an empty screen in light grey on black.
#include <gtest/gtest.h>

#include <string>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(ExitScreenTest, ShowsTheNoticeAndEndsOnEnterWhateverWasTyped) {
  for (const std::string typed : {"", "no", "99999999999999999999", "Q"}) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", "Q{SNAP notice}" + typed + "\n", dir);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_NE(run.Json("notice").find("\"mode\": \"text\""), std::string::npos);
    EXPECT_EQ(run.JsonNumber("notice", "text_color"), 14);
    // The notice's lines on their rows, the prompt waiting after its "? " before anything is
    // typed; every line starts at column 8.
    EXPECT_TRUE(ShowsScreen(run.Text("notice"), "exit_screen"));
    for (int row = 1; row < 20; ++row) {
      const std::string line = run.Row("notice", row);
      EXPECT_TRUE(line == std::string(80, ' ') || line[7] != ' ') << row;
    }
    const std::string page = run.Text("notice");
    for (const std::string fact : {"MIT licence", "Terminus Font by Dimitar Zhekov",
                                   "SIL Open Font License", "README", "Print Screen"}) {
      EXPECT_NE(page.find(fact), std::string::npos) << fact;
    }
    // Afterwards: an empty text screen in light grey on black.
    EXPECT_NE(run.Json("end").find("\"mode\": \"text\""), std::string::npos);
    EXPECT_EQ(run.JsonNumber("end", "text_color"), 7);
    const std::string blank_row = std::string(80, ' ') + "\n";
    std::string blank_screen;
    for (int row = 0; row < 25; ++row) blank_screen += blank_row;
    EXPECT_EQ(run.Text("end"), blank_screen);
    EXPECT_EQ(run.JsonNumber("end", "beeps"), 0);
  }
}

}  // namespace
}  // namespace twl::testkit
