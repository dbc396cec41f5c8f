// The main menu through key scripts, as a user sees it.
#include <gtest/gtest.h>

#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(MainMenuTest, ShowsItsRowsAtColumn22InYellow) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {4, " *  Threadwhirl Main Menu  *"},         {5, "        EGA Ver 1.3  1-25-92"},
      {7, " (T) = Triangle Rotate Function"},      {8, " (O) = One Line Segment Rotate"},
      {9, " (W) = Two Line Segment Rotate"},       {10, " (L) = Last Design Re-Display"},
      {11, " (P) = Palette Select Menu"},          {12, " (G) = Get Data Files From Disk"},
      {13, " (S) = Save Data - of Last Pattern"},  {14, " (D) = Delete Data Files From Disk"},
      {15, " (X) = Time Delays and Options Menu"}, {16, " (H) = Help Menu - Input Data Mode"},
      {17, " (R) = Run Demo TWL Designs Menu"},    {18, " (Q) = Quit - Return to DOS"},
      {20, "   Press Your Caps Lock Key to ON"},   {21, "   Select - Press Letter Code ?"},
  };
  for (const auto& r : rows) {
    // The whole 80-column row is compared, so a stray character on either side fails too. Row 4,
    // for example, is 21 blanks, 28 characters of text and 31 blanks.
    EXPECT_EQ(run.Row("menu", r.row),
              std::string(21, ' ') + r.text + std::string(80 - 21 - r.text.size(), ' '))
        << "row " << r.row;
  }
  // These nine rows and the sixteen above make up all 25 rows of the screen.
  for (int row : {1, 2, 3, 6, 19, 22, 23, 24, 25}) {
    EXPECT_EQ(run.Row("menu", row), std::string(80, ' ')) << "row " << row;
  }
  EXPECT_NE(run.Json("menu").find("\"mode\": \"graphics\""), std::string::npos);
  EXPECT_EQ(run.JsonNumber("menu", "text_color"), 14);
  // Entry 14 is 62, so this list and the text colour checked above together fix the yellow that is
  // seen.
  EXPECT_EQ(run.Palette("menu"),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}));
  // The text is drawn in attribute 14: the "*" at row 4, column 23 has ink of that attribute.
  const auto attributes = run.Attributes("menu");
  // Stops the test here on a wrong size, because the loop below indexes without a bounds check.
  ASSERT_EQ(attributes.size(), 640u * 350u);
  int ink = 0;
  // A cell is 8 pixels wide and 14 high: row 4 covers y 42 to 55, and column 23 covers x 176 to
  // 183.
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
  // The count runs on from the start of the run: "t" gives 1, then "q", "5", Enter and F1 bring it
  // to 5.
  EXPECT_EQ(run.JsonNumber("one", "beeps"), 1);
  EXPECT_EQ(run.JsonNumber("five", "beeps"), 5);
  EXPECT_EQ(run.Row("five", 4).substr(21, 28), " *  Threadwhirl Main Menu  *");
  // The row below the prompt stays blank, so the refused keys leave no echo or message there.
  EXPECT_EQ(run.Row("five", 22), std::string(80, ' '));
}

}  // namespace
}  // namespace twl::testkit
