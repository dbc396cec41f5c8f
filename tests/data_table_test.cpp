// The data table through key scripts: its layout, the values it shows and its question.
#include <gtest/gtest.h>

#include <string>

#include "core/screens.h"
#include "design_in_process.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(DataTableTest, AfterStartUp) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "S", dir);
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "data_table_start"));
  EXPECT_EQ(run.JsonNumber("end", "text_color"), 14);
}

TEST(DataTableTest, AfterAStoppedOneLineDesign) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "O157\n2.5\n6\n9\n99\nY\nQ", dir);
  EXPECT_EQ(run.At("end", 6, 19, 45), " *  Variables of NEWTWL.T^W  TWL Data File  *");
  EXPECT_EQ(run.At("end", 7, 30, 24), "One Line Rotate Function");
  const char* values[] = {" 157 ", " 0 ", " 2.5 ", " 0 ", " 2 "};
  for (int row = 9; row <= 13; ++row) {
    const std::string value = values[row - 9];
    // The labels start at column 22 and are 34 wide, so the values start at 56. One cell beyond
    // the value is read too, so that a leftover character there would show.
    EXPECT_EQ(run.At("end", row, 56, static_cast<int>(value.size()) + 1), value + " ") << row;
  }
}

TEST(DataTableTest, TheQuestion) {
  TempDir dir;
  // "y" and Enter alone ask again without a beep; "YES" beeps; "N" goes to the main menu.
  const HeadlessRun run =
      RunHeadless("twl", "Sy\n{SNAP lower}\n{SNAP empty}YES\n{SNAP long}N\n", dir);
  for (const char* snapshot : {"lower", "empty"}) {
    EXPECT_TRUE(ShowsScreen(run.Text(snapshot), "data_table_start")) << snapshot;
  }
  // "YES" was typed from column 64: the five blanks from column 60 wipe only its "Y".
  EXPECT_EQ(run.Row("long", 15), run.Row("empty", 15).substr(0, 64) + "ES" + std::string(14, ' '));
  EXPECT_EQ(run.JsonNumber("empty", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("long", "beeps"), 1);
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "main_menu"));
}

TEST(DataTableTest, AnUnknownDesignTypeEndsTheProgram) {
  // Only a design file can bring such a type.
  DesignerInProcess designer("N\n");
  designer.program().DesignType = DesignKindOf(1040);
  const Next next = ShowDataTable(designer.program());
  // An ASSERT, because the next line reads through `next.stop`.
  ASSERT_TRUE(next.stop && next.stop->is_end());
  EXPECT_EQ(next.stop->status(), 0);
  EXPECT_EQ(designer.screen().mode(), DisplayMode::kText);
}

}  // namespace
}  // namespace twl::testkit
