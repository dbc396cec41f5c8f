// The entry of a design's numbers through key scripts: the three screens of each design type,
// the values they accept and refuse, the retries, and what the numbers leave in the design.
#include <gtest/gtest.h>

#include <string>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

const std::string kLengthError = "  CORD LINE LENGTH INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kRotationsError = "  PATTERN ROTATION INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kIndexError = "  ROTATIONAL INDEX INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kLength2 = "  LENGTH LINE NO.2 = ? ";
const std::string kRotations = "  PATTERN ROTATIONS = ? ";
const std::string kIndex = "  ROTATION INDEX = ? ";
const std::string kColors = "- INPUT UP TO 16 COLOR CODE NUMBERS FOR EACH";

// Each script ends while the program waits for the next answer; the end snapshot shows where.
TEST(DesignEntryTest, AcceptedAndRefusedValues) {
  const struct {
    const char* keys;
    int row;  // the row, at column 10, where the screen then stands
    const std::string& text;
    int beeps;
  } cases[] = {
      {"T100\n", 14, kLength2, 0},
      {"T1\n", 14, kLength2, 0},
      {"T628\n", 14, kLength2, 0},
      {"T0\n", 16, kLengthError, 1},
      {"T629\n", 16, kLengthError, 1},
      {"T0.4\n", 16, kLengthError, 1},
      {"Tabc\n", 16, kLengthError, 1},
      {"T0.6\n628\n", 8, kRotations, 0},
      {"T100\n0\n", 16, kLengthError, 1},
      {"T100\n-5\n", 16, kLengthError, 1},
      {"T100\n100\n500.01\n", 16, kRotationsError, 1},
      {"T100\n100\n0\n", 16, kRotationsError, 1},
      {"T100\n100\n-1\n", 16, kRotationsError, 1},
      {"T100\n100\n500\n", 8, kIndex, 0},
      {"T100\n100\n.001\n", 8, kIndex, 0},
      {"T100\n100\n0.5\n", 8, kIndex, 0},
      {"T100\n100\n1\n-4\n", 16, kIndexError, 1},
      {"T100\n100\n1\n0\n", 16, kIndexError, 1},
      {"T100\n100\n1\n629\n", 16, kIndexError, 1},
      {"T100\n100\n1\n628\n", 6, kColors, 0},
      {"T100\n100\n1\n1\n", 6, kColors, 0},
      {"O157\n", 8, kRotations, 0},
      {"O0\n", 16, kLengthError, 1},
      {"O157\n1\n", 6, kColors, 0},
      {"W210\n", 14, kLength2, 0},
      {"W0\n", 16, kLengthError, 1},
      {"W210\n629\n", 16, kLengthError, 1},
      {"W210\n210\n1\n", 6, kColors, 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", c.keys, dir);
    EXPECT_EQ(run.status, 3) << c.keys << run.stderr_text;
    EXPECT_EQ(run.At("end", c.row, 10, static_cast<int>(c.text.size())), c.text) << c.keys;
    EXPECT_EQ(run.JsonNumber("end", "beeps"), c.beeps) << c.keys;
  }
}

TEST(DesignEntryTest, TheLengthScreenOfEachDesignType) {
  // After the first length, the triangle and the two-line design ask for the second; the
  // one-line design goes on to the rotations.
  const struct {
    const char* key;
    const char* lengths;
    const char* next;
  } screens[] = {
      {"T", "entry_triangle_length", "entry_triangle_second_length"},
      {"O", "entry_one_line_length", "entry_rotations"},
      {"W", "entry_two_line_length", "entry_two_line_second_length"},
  };
  for (const auto& s : screens) {
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("twl", std::string(s.key) + "{SNAP lengths}100\n{SNAP next}", dir);
    EXPECT_TRUE(ShowsScreen(run.Text("lengths"), s.lengths)) << s.key;
    EXPECT_TRUE(ShowsScreen(run.Text("next"), s.next)) << s.key;
    EXPECT_EQ(run.JsonNumber("lengths", "text_color"), 14) << s.key;
  }
}

TEST(DesignEntryTest, RetriesClearTheScreenAndAskAgain) {
  TempDir dir;
  // A wrong first length skips the second question; Enter after the error line starts the
  // length screen again with both questions, even when only the second length was wrong.
  const HeadlessRun run = RunHeadless(
      "twl",
      "T0\n{SNAP first}\n{SNAP again}100\n700\n{SNAP second}\n100\n100\n0\n\n{SNAP rotations}",
      dir);
  EXPECT_TRUE(ShowsScreen(run.Text("first"), "entry_length_error_first"));
  EXPECT_TRUE(ShowsScreen(run.Text("again"), "entry_triangle_length"));
  EXPECT_TRUE(ShowsScreen(run.Text("second"), "entry_length_error_second"));
  // A wrong number of rotations asks for the rotations only.
  EXPECT_TRUE(ShowsScreen(run.Text("rotations"), "entry_rotations"));
  EXPECT_EQ(run.JsonNumber("rotations", "beeps"), 3);
}

TEST(DesignEntryTest, TheRotationsAndIndexScreens) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "T100\n100\n{SNAP rotations}1\n{SNAP index}", dir);
  EXPECT_TRUE(ShowsScreen(run.Text("rotations"), "entry_rotations"));
  EXPECT_TRUE(ShowsScreen(run.Text("index"), "entry_index"));
}

TEST(DesignEntryTest, ALengthBeyondSixteenBitsIsAnOverflow) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "T40000\n", dir);
  EXPECT_EQ(run.At("end", 20, 26, 38), "Calculation Overflow Error - Try Again");
  EXPECT_EQ(run.At("end", 21, 26, 36), "Reduce Value for Number of Rotations");
}

// The data table ("S") shows what an entry left behind when an overflow cut it short.
TEST(DesignEntryTest, NumbersAreRoundedHalfToEvenAndStoredAsRead) {
  const struct {
    const char* keys;
    const char* type_name;
    const char* values[5];  // the two lengths, rotations, index, colour count
  } cases[] = {
      // The overflow in the index leaves the index at its start value.
      {"T100.5\n101.5\n.5\n40000\n S",
       "Triangle Rotate Function",
       {" 100 ", " 102 ", " .5 ", " 0 ", " 0 "}},
      // A one-line design resets the second length and the index; the colour entry counts.
      {"T100\n120\n1\n5\n40000\n O157\n2\n40000\n S",
       "One Line Rotate Function",
       {" 157 ", " 0 ", " 2 ", " 0 ", " 1 "}},
      // A two-line design resets the index only.
      {"T100\n120\n1\n5\n40000\n W210\n99\n3\n6\n40000\n S",
       "Two Line Rotate Function",
       {" 210 ", " 99 ", " 3 ", " 0 ", " 2 "}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", c.keys, dir);
    EXPECT_EQ(run.At("end", 6, 19, 45), " *  Variables of NEWTWL.T^W  TWL Data File  *") << c.keys;
    EXPECT_EQ(run.At("end", 7, 30, 24), c.type_name) << c.keys;
    for (int i = 0; i < 5; ++i) {
      const std::string value = c.values[i];
      EXPECT_EQ(run.At("end", 9 + i, 56, static_cast<int>(value.size()) + 1), value + " ")
          << c.keys << " row " << 9 + i;
    }
  }
}

}  // namespace
}  // namespace twl::testkit
