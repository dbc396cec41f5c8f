// The data table through key scripts: its layout, the values it shows and its question.
#include <gtest/gtest.h>

#include <string>

#include "core/screens.h"
#include "design_in_process.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Types key scripts into the program and reads the character screen back, checking the table's
// heading, its five numbers and the save question below them. Three tests run the program from its
// first screen and look at named snapshots; the last calls ShowDataTable directly, so that it can
// set the design type beforehand. The question's leading and trailing blanks are part of what is
// compared.
const std::string kQuestion = " Save Data For Pattern to Disk (Y/N - RET) ? ";

// Gives the whole 80-column row expected when `text` starts at the 1-based `column`, so a
// comparison also notices stray characters on either side. The 45 characters of the question at
// column 19 get 18 blanks before them and 81 - 19 - 45 = 17 after. `text` must end by column 80,
// or the unsigned count wraps round to a huge one.
std::string Padded(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text +
         std::string(81 - static_cast<std::size_t>(column) - text.size(), ' ');
}

TEST(DataTableTest, AfterStartUp) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "S", dir);
  EXPECT_EQ(run.Row("end", 6), Padded(19, " *  Variables of NONAME.T^W  TWL Data File  *"));
  EXPECT_EQ(run.Row("end", 7), Padded(19, "           Triangle Rotate Function"));
  const char* labels[] = {
      " Line No.1 Length --------------- ", " Line No.2 Length --------------- ",
      " Total No. Rotations ------------ ", " Rotational Index --------------- ",
      " Number of Colors --------------- "};
  for (int row = 9; row <= 13; ++row) {
    EXPECT_EQ(run.Row("end", row), Padded(22, std::string(labels[row - 9]) + " 0 ")) << row;
  }
  EXPECT_EQ(run.Row("end", 15), Padded(19, kQuestion));
  EXPECT_EQ(run.Row("end", 8), std::string(80, ' '));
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
  for (const char* snapshot : {"lower", "empty", "long"}) {
    EXPECT_EQ(run.At(snapshot, 15, 19, static_cast<int>(kQuestion.size())), kQuestion) << snapshot;
  }
  EXPECT_EQ(run.JsonNumber("empty", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("long", "beeps"), 1);
  EXPECT_EQ(run.At("end", 4, 22, 28), " *  Threadwhirl Main Menu  *");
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
