// The entry of a design's numbers through key scripts: the three screens of each design type,
// the values they accept and refuse, the retries, and what the numbers leave in the design.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace twl::testkit {
namespace {

const std::string kBlankRow(80, ' ');
const std::string kLengthError = "  CORD LINE LENGTH INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kRotationsError = "  PATTERN ROTATION INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kIndexError = "  ROTATIONAL INDEX INPUT ERROR - TRY AGAIN (RET) ? ";
const std::string kLength1 = "  LENGTH LINE NO.1 = ? ";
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
  const struct {
    const char* key;
    const char* rows[6];  // rows 4..9
    bool second_length;
  } screens[] = {
      {"T",
       {"- INPUT TWO CORD LINE LENGTHS", "  FOR FIRST LINE SEGMENT THEN FOR",
        "  SECOND LINE OF THE TRIANGLE", "  SUGGEST 100 (INT) TYPICAL VALUE FOR NOW...",
        "  RANGE IS FROM 1 TO 628 (INT)", "  LENGTH LINE NO.1 = ? "},
       true},
      {"O",
       {"- INPUT SINGLE CORD LINE LENGTH", "  EVERY LINE THEREAFTER IS STARTED",
        "  AT THE END OF THE LINE JUST DRAWN", "  SUGGEST 157 (INT) TYPICAL VALUE FOR NOW...",
        "  RANGE IS FROM 1 TO 628 (INT)", "  LENGTH LINE SEGMENT = ? "},
       false},
      {"W",
       {"- INPUT TWO CORD LINE LENGTHS", "  FOR FIRST LINE SEGMENT THEN FOR",
        "  SECOND LINE SEGEMENT TO BE DRAWN", "  SUGGEST 210 (INT) TYPICAL VALUE FOR NOW...",
        "  RANGE IS FROM 1 TO 628 (INT)", "  LENGTH LINE NO.1 = ? "},
       true},
  };
  for (const auto& s : screens) {
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("twl", std::string(s.key) + "{SNAP lengths}100\n{SNAP next}", dir);
    for (int row = 4; row <= 9; ++row) {
      const std::string text = s.rows[row - 4];
      EXPECT_EQ(run.Row("lengths", row),
                std::string(9, ' ') + text + std::string(71 - text.size(), ' '))
          << s.key << " row " << row;
    }
    if (s.second_length) {
      EXPECT_EQ(run.At("next", 12, 10, 37), "- SECOND LINE LENGTH STARTS AT END OF") << s.key;
      EXPECT_EQ(run.At("next", 13, 10, 23), "  FIRST LINE SEGMENT...") << s.key;
      EXPECT_EQ(run.At("next", 14, 10, 23), kLength2) << s.key;
    } else {
      EXPECT_EQ(run.At("next", 4, 10, 45), "- INPUT VALUE FOR NUMBER OF PATTERN ROTATIONS")
          << s.key;
    }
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
  EXPECT_EQ(run.Row("first", 12), kBlankRow);
  EXPECT_EQ(run.Row("first", 14), kBlankRow);
  EXPECT_EQ(run.At("first", 16, 10, static_cast<int>(kLengthError.size())), kLengthError);
  EXPECT_EQ(run.At("again", 9, 10, static_cast<int>(kLength1.size())), kLength1);
  EXPECT_EQ(run.Row("again", 16), kBlankRow);
  EXPECT_EQ(run.At("second", 14, 10, 26), "  LENGTH LINE NO.2 = ? 700");
  EXPECT_EQ(run.At("second", 16, 10, static_cast<int>(kLengthError.size())), kLengthError);
  // A wrong number of rotations asks for the rotations only.
  EXPECT_EQ(run.At("rotations", 4, 10, 45), "- INPUT VALUE FOR NUMBER OF PATTERN ROTATIONS");
  EXPECT_EQ(run.At("rotations", 8, 10, static_cast<int>(kRotations.size())), kRotations);
  EXPECT_EQ(run.Row("rotations", 16), kBlankRow);
  EXPECT_EQ(run.JsonNumber("rotations", "beeps"), 3);
}

TEST(DesignEntryTest, TheRotationsAndIndexScreens) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "T100\n100\n{SNAP rotations}1\n{SNAP index}", dir);
  const char* rotations[] = {"- INPUT VALUE FOR NUMBER OF PATTERN ROTATIONS",
                             "  THIS IS THE NUMBER OF 360 DEGREE ROTATIONS",
                             "  OR FRACTION THEREOF IF VALUE LESS THAN 1.0 USED",
                             "  RANGE IS FROM .001 TO 500 (SP VAR)"};
  const char* index[] = {
      "- INPUT VALUE FOR ROTATIONAL INDEX", "  THIS IS THE NUMBER RIGHT OR LEFT OF THE ",
      "  FIRST TRIANGLE START POINT  + IS CW, - IS CCW (LATER)", "  RANGE IS FROM 1 TO 628 (INT)"};
  for (int row = 4; row <= 7; ++row) {
    const std::string r = rotations[row - 4];
    const std::string i = index[row - 4];
    EXPECT_EQ(run.Row("rotations", row), std::string(9, ' ') + r + std::string(71 - r.size(), ' '));
    EXPECT_EQ(run.Row("index", row), std::string(9, ' ') + i + std::string(71 - i.size(), ' '));
  }
  EXPECT_EQ(run.At("rotations", 8, 10, static_cast<int>(kRotations.size())), kRotations);
  EXPECT_EQ(run.At("index", 8, 10, static_cast<int>(kIndex.size())), kIndex);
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
