// The demonstration designs and their menu: each design's numbers, its pass count, and what it
// leaves in the colour list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens.h"
#include "design/design_drawing.h"
#include "design_in_process.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(DemoMenuTest, TheMenuAndItsKeys) {
  TempDir dir;
  // The run starts at the main menu, where "R" opens this menu. Each SNAP keeps the screen as it
  // is at that point of the script, and "end" is the screen left after the last key.
  const HeadlessRun run = RunHeadless("twl", "R{SNAP menu}q{SNAP again}Q", dir);
  EXPECT_TRUE(ShowsScreen(run.Text("menu"), "demo_menu"));
  // "q" beeps and draws the menu again; "Q" goes back to the main menu.
  EXPECT_EQ(run.JsonNumber("again", "beeps"), 1);
  EXPECT_TRUE(ShowsScreen(run.Text("again"), "demo_menu"));
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "main_menu"));
}

TEST(DemoMenuTest, EachDemonstrationDrawsItsPassesAndShowsItsNumbers) {
  // The five values stand in the order of rows 9 to 13: length 1, length 2, rotations, index,
  // colour count. The pass count follows from them: 628 / (index x colours) x rotations, rounded,
  // so demonstration 1 gives 628 / 16 x 5 = 196.25, shown as 196.
  const struct {
    char key;
    const char* name;
    const char* values[5];
    const char* passes;
  } cases[] = {
      {'1', "CLASSIC1.T^W", {" 120 ", " 120 ", " 5 ", " 4 ", " 4 "}, "DRAWLP 196 "},
      {'2', "ROTATE7.T^W", {" 2 ", " 313 ", " 1 ", " 3 ", " 7 "}, "DRAWLP 30 "},
      {'3', "ROPE1.T^W", {" 10 ", " 50 ", " 100 ", " 12 ", " 4 "}, "DRAWLP 1308 "},
      {'4', "CLASSIC2.T^W", {" 240 ", " 240 ", " 10 ", " 2 ", " 4 "}, "DRAWLP 785 "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("twl", std::string("R") + c.key + "{WAIT 0.5}{SNAP drawn}M", dir);
    const std::string passes = c.passes;
    EXPECT_EQ(run.At("drawn", 3, 5, static_cast<int>(passes.size())), passes) << c.key;
    const std::string title = std::string(" *  Variables of ") + c.name + "  TWL Data File  *";
    EXPECT_EQ(run.At("end", 6, 19, static_cast<int>(title.size())), title) << c.key;
    EXPECT_EQ(run.At("end", 7, 30, 24), "Triangle Rotate Function") << c.key;
    for (int i = 0; i < 5; ++i) {
      const std::string value = c.values[i];
      // One column more than the value is compared, so a digit left standing behind it fails the
      // test.
      EXPECT_EQ(run.At("end", 9 + i, 56, static_cast<int>(value.size()) + 1), value + " ")
          << c.key << " row " << 9 + i;
    }
    // The palette in force is not changed.
    EXPECT_EQ(run.Palette("end"),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  }
}

TEST(DemoMenuTest, LaterColorsOfTheListStayForTheSnapshot) {
  DesignerInProcess designer;
  Program& p = designer.program();
  // Demonstration 2 runs first because its seven colours are more than the four of demonstration
  // 1. The second run overwrites 6, 8, 12, 8 only, and 9, 5, 8 stay in positions 5 to 7 of the
  // record although the count is 4.
  RunDemoDesign(p, 2);
  EXPECT_EQ(RunDemoDesign(p, 1).run, &DrawTriangleDesign);
  EXPECT_EQ(p.ColorCount, 4);
  EXPECT_EQ(p.DataFileName, "CLASSIC1.T^W");
  TakeDesignRecord(p);
  const std::vector<float> expected = {1010, 120, 120, 5, 4, 4, 6, 8, 12, 8, 9, 5, 8};
  EXPECT_EQ(std::vector<float>(p.DesignRecord.begin() + 1, p.DesignRecord.begin() + 14), expected);
}

TEST(DemoMenuTest, TheTriangleDrawingFallsBackToDemonstrationOne) {
  DesignerInProcess designer;
  Program& p = designer.program();
  p.LineLength1 = 0;
  EXPECT_EQ(DrawTriangleDesign(p).run, &DrawTriangleDesign);
  EXPECT_EQ(p.LineLength1, 120);
  EXPECT_EQ(p.DataFileName, "CLASSIC1.T^W");
  p.LineLength1 = -7;
  // Another name is set first, so that finding CLASSIC1.T^W again proves a second load, this time
  // for a negative length.
  p.DataFileName = "OTHER.T^W";
  EXPECT_EQ(DrawTriangleDesign(p).run, &DrawTriangleDesign);
  EXPECT_EQ(p.DataFileName, "CLASSIC1.T^W");
}

}  // namespace
}  // namespace twl::testkit
