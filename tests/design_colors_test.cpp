// The colour selection through key scripts: the codes it takes and refuses, the blocks of the
// chosen colours, the confirmation, and the text colour of each design type.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

const std::string kTriangleNumbers = "T100\n100\n1\n4\n";
const std::string kQuestion = "  IS COLOR CODE SELECTION CORRECT (Y/N - RET) ? ";

TEST(DesignColorsTest, TheBlockScreen) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", kTriangleNumbers, dir);
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "colors_entry"));
  // A block of two cells for each code 1..15, its right cell under the code's last digit.
  for (int code = 1; code <= 15; ++code) {
    EXPECT_EQ(run.CellPixels("end", 4, 16 + 3 * code, code), 112) << code;
    EXPECT_EQ(run.CellPixels("end", 4, 17 + 3 * code, code), 112) << code;
  }
  EXPECT_EQ(run.CellPixels("end", 4, 16, 0), 112);  // code 0 has no block
  EXPECT_EQ(run.JsonNumber("end", "text_color"), 14);
}

TEST(DesignColorsTest, CodesAreTakenUntilOneAboveFifteen) {
  const struct {
    const char* codes;
    std::vector<int> blocks;  // the blocks on row 17, one per accepted code
    int beeps;
    const char* screen = nullptr;  // the whole screen, where a case has one
  } cases[] = {
      {"6\n8\n12\n8\n99\n", {6, 8, 12, 8}, 0, "colors_confirm_6_8_12_8"},
      {"3\n15.5\n", {3}, 0},         // 15.5 rounds to 16 and ends the list
      {"-0.4\n7\n16\n", {0, 7}, 0},  // -0.4 rounds to 0, a code like any other
      {"-1\n5\n20\n", {5}, 1},       // a negative code beeps and is asked again
      {"0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       0},  // 16 codes end the entry
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", kTriangleNumbers + c.codes, dir);
    if (c.screen != nullptr) {
      EXPECT_TRUE(ShowsScreen(run.Text("end"), c.screen)) << c.codes;
    }
    EXPECT_EQ(run.At("end", 14, 17, 41), "    *  THESE ARE YOUR COLOR SELECTIONS  *") << c.codes;
    EXPECT_EQ(run.At("end", 19, 10, static_cast<int>(kQuestion.size())), kQuestion) << c.codes;
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
      const int column = 13 + 3 * static_cast<int>(i + 1);
      EXPECT_EQ(run.CellPixels("end", 17, column, c.blocks[i]), 112)
          << c.codes << " position " << i + 1;
      EXPECT_EQ(run.CellPixels("end", 17, column + 1, c.blocks[i]), 112) << c.codes;
    }
    // Nothing after the last accepted code.
    const int after = 13 + 3 * static_cast<int>(c.blocks.size() + 1);
    if (after <= 80) {
      EXPECT_EQ(run.CellPixels("end", 17, after, 0), 112) << c.codes;
    }
    EXPECT_EQ(run.JsonNumber("end", "beeps"), c.beeps) << c.codes;
  }
}

TEST(DesignColorsTest, EachEntryAsksForTheNextPosition) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", kTriangleNumbers + "6\n{SNAP two}-3\n{SNAP still}", dir);
  EXPECT_EQ(run.At("two", 12, 10, 23), "  COLOR CODE NO. 2 = ? ");
  EXPECT_EQ(run.At("still", 12, 10, 23), "  COLOR CODE NO. 2 = ? ");
  EXPECT_EQ(run.JsonNumber("still", "beeps"), 1);
}

TEST(DesignColorsTest, TheConfirmation) {
  TempDir dir;
  // "y" and Enter alone clear the answer and ask again; "YES" beeps first; "N" starts again.
  const HeadlessRun run = RunHeadless(
      "twl",
      kTriangleNumbers +
          "6\n8\n12\n8\n99\ny\n{SNAP lower}\n{SNAP empty}YES\n{SNAP long}N\n{SNAP again}",
      dir);
  // Seven blanks from column 55 wipe the answer, and the question stands as first asked.
  for (const char* snapshot : {"lower", "empty", "long"}) {
    EXPECT_TRUE(ShowsScreen(run.Text(snapshot), "colors_confirm_6_8_12_8")) << snapshot;
  }
  EXPECT_EQ(run.JsonNumber("empty", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("long", "beeps"), 1);
  EXPECT_TRUE(ShowsScreen(run.Text("again"), "colors_entry"));
}

TEST(DesignColorsTest, YesGivesTheNumberOfAcceptedCodes) {
  const struct {
    const char* codes;
    const char* count;
  } cases[] = {
      {"6\n8\n12\n8\n99\n", " 4 "},
      {"0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n", " 16 "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // "Q" stops the drawing after its first pass; the data table shows the colour count.
    const HeadlessRun run = RunHeadless("twl", kTriangleNumbers + c.codes + "Y\nQ", dir);
    EXPECT_EQ(run.At("end", 13, 22, 34), " Number of Colors --------------- ") << c.codes;
    EXPECT_EQ(run.At("end", 13, 56, static_cast<int>(std::string(c.count).size())), c.count);
  }
}

TEST(DesignColorsTest, NoColorAtAllFailsTheDrawingWithDivisionByZero) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", kTriangleNumbers + "99\nY\n", dir);
  // The drawing clears the screen before it works out its passes.
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "error_general"));
  EXPECT_EQ(run.At("end", 21, 26, 16), "Error Code = 11 ");
}

TEST(DesignColorsTest, TheTextColorFollowsThePaletteExceptForTriangles) {
  const struct {
    const char* keys;
    int text_color;
  } cases[] = {
      {"O157\n1\n", 14},
      {"PBY\nO157\n1\n", 15},
      {"PCY\nW210\n100\n1\n", 15},
      {"PBY\nT100\n100\n1\n4\n", 14},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", c.keys, dir);
    EXPECT_EQ(run.At("end", 12, 10, 23), "  COLOR CODE NO. 1 = ? ") << c.keys;
    EXPECT_EQ(run.JsonNumber("end", "text_color"), c.text_color) << c.keys;
    EXPECT_GT(run.CellPixels("end", 6, 10, c.text_color), 4) << c.keys;  // the "-" of row 6
  }
}

}  // namespace
}  // namespace twl::testkit
