// Reading design files that people or other programs wrote: what the reader tolerates, where
// it stops, and how a read record becomes the current design.
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "core/design_file.h"
#include "disk_fixtures.h"
#include "machine_tools.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// The 22 values a file of `content` reads as, or the failure code (and nothing else).
struct ReadResult {
  int code = 0;
  // Stays empty after a failure. Otherwise it is shifted by one from the record: values[0] is
  // entry 1 and values[21] is entry 22.
  std::vector<float> values;  // entries 1..22
  bool left_open = false;
};

// Runs one read through a real file, written under an upper-case name and opened by a lower-case
// one, so finding the name in either case is part of each read. The file must exist and its folder
// must be current before the read. Locals go in reverse order, so the designer ends first and the
// folder's own object last.
ReadResult ReadContent(const std::string& content) {
  TempDir dir;
  WriteFile(dir.File("IN.T^W"), content);
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer;
  DesignNumbers record{};
  ReadResult result;
  result.code = FailureCode([&] { return ReadDesignFile(designer.machine(), "in.t^w", record); });
  // Asked while the designer still lives, because a failed read can leave the file open in its
  // machine.
  result.left_open = designer.machine().FileIsOpen();
  if (result.code == 0) result.values.assign(record.begin() + 1, record.end());
  return result;
}

const std::vector<float> kOneTo22 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// The separator stands between numbers and not after the last, so Numbers(1, 3, ",") is "1,2,3". A
// case that needs a trailing line end adds its own.
std::string Numbers(int from, int to, const std::string& separator) {
  std::string text;
  for (int n = from; n <= to; ++n) text += std::to_string(n) + (n < to ? separator : "");
  return text;
}

TEST(DesignFileReaderTest, ToleratesAnyMixOfSeparators) {
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"the written form", " " + Numbers(1, 22, " \r\n ") + " \r\n"},
      {"one line, blanks", Numbers(1, 22, " ")},
      {"one line, commas", Numbers(1, 22, ",")},
      {"commas and blanks", Numbers(1, 22, " , ")},
      {"many blanks", "   " + Numbers(1, 22, "     ")},
      {"tabs after a blank", Numbers(1, 22, " \t\t")},
      {"CR LF without blanks", Numbers(1, 22, "\r\n")},
      {"CR alone", Numbers(1, 22, "\r")},
      {"LF after a blank", Numbers(1, 22, " \n")},
      // A file with no CR at all: LF ends the line as CR LF does.
      {"LF alone", Numbers(1, 22, "\n")},
      {"LF alone, blanks around", " " + Numbers(1, 22, " \n ") + " \n"},
      {"LF alone and commas", Numbers(1, 11, ",") + "\n" + Numbers(12, 22, "\n")},
      {"several a line", Numbers(1, 11, " ") + "\r\n" + Numbers(12, 22, ",")},
      {"no line end at the end", Numbers(1, 22, "\r\n")},
      {"text after the 22nd", Numbers(1, 22, "\r\n") + "\r\nnot read\x1a\xff"},
      {"CP/M end mark after the 22nd", Numbers(1, 22, "\r\n") + "\r\n\x1a"},
  };
  for (const auto& c : cases) {
    const ReadResult result = ReadContent(c.content);
    EXPECT_EQ(result.code, 0) << c.what;
    EXPECT_EQ(result.values, kOneTo22) << c.what;
    // Holds also where bytes remain after the 22nd number: success closes the file without
    // reaching its end.
    EXPECT_FALSE(result.left_open) << c.what;
  }
}

// A field's value is the longest start that forms a number, or 0 if there is none: "1.2.3" stops
// at the second point and gives 1.2, and "1E+" drops its unfinished exponent and gives 1. Tabs
// inside a field vanish, so "1\t2" is 12. A value too small for a float, such as 1E-50, becomes 0
// and is no failure.
TEST(DesignFileReaderTest, FieldsTakeTheirLongestLeadingNumber) {
  const struct {
    std::string field;
    float value;
  } cases[] = {
      {"1010", 1010}, {"-2.5E+1", -25},  {"+.5", 0.5f},
      {"1e2", 100},   {"2.5E-1", 0.25f}, {"5abc", 5},
      {"abc", 0},     {"1.2.3", 1.2f},   {"1E", 1},
      {"1E+", 1},     {"E5", 0},         {"--5", 0},
      {".", 0},       {"-", 0},          {"1\t2", 12},
      {"3\n4", 34},   {"\t7", 7},        {"\n8", 8},
      {"\"9\"", 0},   {"1E-50", 0},      {"0000000000000000000000000012", 12},
      {"-0", 0},
  };
  for (const auto& c : cases) {
    // The CR after the 22nd number is never read, but makes this a file of CR LF lines,
    // where line feeds inside a field do not count.
    const ReadResult result = ReadContent(c.field + " " + Numbers(2, 22, " ") + "\r\n");
    // Must stop the test here, since values is empty after a failure and the indexing below would
    // run past its end.
    ASSERT_EQ(result.code, 0) << c.field;
    EXPECT_EQ(result.values[0], c.value) << c.field;
    // Shows that the odd field ended at its blank and neither swallowed the next number nor left a
    // piece behind as a field.
    EXPECT_EQ(result.values[1], 2.0f) << c.field;
  }
}

TEST(DesignFileReaderTest, EmptyFieldsReadAsZeroAndShiftTheRest) {
  // An empty line, and two commas in a row.
  ReadResult result = ReadContent("1\r\n\r\n" + Numbers(2, 22, "\r\n"));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values[0], 1);
  EXPECT_EQ(result.values[1], 0);
  EXPECT_EQ(result.values[2], 2);
  // The empty field took one of the 22 places, so the last entry is 21 and the number 22 stays
  // unread.
  EXPECT_EQ(result.values[21], 21);
  result = ReadContent("1,,2," + Numbers(3, 22, ","));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values[1], 0);
  EXPECT_EQ(result.values[2], 2);
  // A line of blanks is an empty field too.
  result = ReadContent("1\r\n    \r\n" + Numbers(2, 22, "\r\n"));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values[1], 0);
}

// The first field fills up with 254 zeros and the "1", which gives 1. The "2" left over starts the
// next field, and 3 to 22 complete the 22 values.
TEST(DesignFileReaderTest, AFieldHoldsAt255CharactersAndTheRestIsTheNextNumber) {
  const ReadResult result = ReadContent(std::string(254, '0') + "12 " + Numbers(3, 22, " "));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values[0], 1);
  EXPECT_EQ(result.values[1], 2);
  EXPECT_EQ(result.values[2], 3);
}

// Blanks alone make no field, and nothing after a \x1a counts, even when enough numbers follow.
// The literal with the mark inside a field is split in two because a hex escape would otherwise
// take the digit 3 as part of itself.
TEST(DesignFileReaderTest, AFileThatEndsTooSoonIsCode62AndStaysOpen) {
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"21 numbers", Numbers(1, 21, "\r\n") + "\r\n"},
      {"21 numbers and blanks", Numbers(1, 21, " ") + "      "},
      {"end mark after 2", "1 2 \x1a 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22"},
      {"end mark inside a field",
       "1 2\x1a"
       "3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22"},
      {"a megabyte of blanks", std::string(1 << 20, ' ')},
      {"a megabyte of line feeds in a file of CR LF lines", std::string(1 << 20, '\n') + "\r"},
      {"21 lines ended by LF alone", Numbers(1, 21, "\n") + "\n"},
  };
  for (const auto& c : cases) {
    const ReadResult result = ReadContent(c.content);
    EXPECT_EQ(result.code, 62) << c.what;
    EXPECT_TRUE(result.left_open) << c.what;
  }
}

TEST(DesignFileReaderTest, ANumberTooLargeForARealIsAnOverflow) {
  // The largest float is about 3.4028E+38, so 3.5E+38 is just too large. The 255 nines fill one
  // field exactly, so they are judged as a single number.
  const std::string fields[] = {"1E+39", "-1E+39", "1E+99999999999999999999", "3.5E+38",
                                std::string(255, '9')};
  for (const std::string& field : fields) {
    const ReadResult result = ReadContent("1 " + field + " " + Numbers(3, 22, " "));
    EXPECT_EQ(result.code, 6) << field;
  }
  // The largest that fits is read.
  const ReadResult result = ReadContent("3.4E+38 " + Numbers(2, 22, " "));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values[0], 3.4e38f);
}

// With no separator, fields end by length alone: 22 fields of 255 zeros use 5610 characters, and
// the rest of the megabyte is left.
TEST(DesignFileReaderTest, AMegabyteWithoutLineEndsReadsOnly22Fields) {
  const ReadResult result = ReadContent(std::string(1 << 20, '0'));
  ASSERT_EQ(result.code, 0);
  EXPECT_EQ(result.values, std::vector<float>(22, 0.0f));
  EXPECT_FALSE(result.left_open);
}

TEST(DesignFileReaderTest, AFileIsReadOnlyAsFarAsItsNumbersGo) {
  TempDir dir;
  const std::string path = dir.File("HUGE.T^W");
  // The numbers go in first; the truncate below then lengthens the file with zero bytes behind
  // them.
  WriteFile(path, Numbers(1, 22, "\r\n") + "\r\n");
  // 64 GiB that take no room on the disk: reading them all would never end in a test's time.
  if (::truncate(path.c_str(), std::int64_t{1} << 36) != 0) {
    const std::string why = "this file system cannot hold a sparse file of 64 GiB";
    if (testkit::MustRunAnyway(why)) FAIL() << why;
    GTEST_SKIP() << why;
  }
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer;
  DesignNumbers record{};
  EXPECT_TRUE(ReadDesignFile(designer.machine(), "HUGE.T^W", record));
  EXPECT_EQ(std::vector<float>(record.begin() + 1, record.end()), kOneTo22);
  EXPECT_FALSE(designer.machine().FileIsOpen());
}

TEST(DesignFileReaderTest, BytesInMemoryReadAsTheFileDoes) {
  DesignNumbers record{};
  ASSERT_TRUE(ReadDesignNumbers(Numbers(1, 22, " , ") + "\x1a", record));
  EXPECT_EQ(std::vector<float>(record.begin() + 1, record.end()), kOneTo22);
  EXPECT_EQ(FailureCode([&] { return ReadDesignNumbers(Numbers(1, 21, "\r\n"), record); }), 62);
  // Overflow is reported as soon as the field is converted, so the result is 6 and not the 62 for
  // too few numbers.
  EXPECT_EQ(FailureCode([&] { return ReadDesignNumbers("1E+40", record); }), 6);
}

TEST(DesignFileReaderTest, LoadDesignRoundsEveryEntryButRotations) {
  DesignerInProcess designer;
  Program& p = designer.program();
  // Entry 0 is unused; entries 1 to 6 are type, two lengths, rotations, index and colour count,
  // and colours start at entry 7. Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, -4.5 to
  // -4, 15.5 to 16.
  p.DesignRecord = {0, 1020, 2.5f, 3.5f, 2.5f, -4.5f, 4.4f, 6, 8, 12, 8, 15.5f, -0.4f};
  // A leftover beyond the four colours in use, so the 0 expected at the end proves it was
  // overwritten.
  p.ColorList[16] = 7;
  EXPECT_TRUE(LoadDesign(p));
  EXPECT_EQ(TypeCodeOf(p.DesignType), 1020);
  EXPECT_EQ(p.LineLength1, 2);
  EXPECT_EQ(p.LineLength2, 4);
  EXPECT_EQ(p.Rotations, 2.5f);
  EXPECT_EQ(p.RotationIndex, -4);
  EXPECT_EQ(p.ColorCount, 4);
  EXPECT_EQ(p.ColorList[1], 6);
  EXPECT_EQ(p.ColorList[5], 16);
  EXPECT_EQ(p.ColorList[6], 0);
  EXPECT_EQ(p.ColorList[16], 0);  // every position is loaded
}

TEST(DesignFileReaderTest, LoadDesignStopsAtAValueThatDoesNotFitWithEarlierEntriesMade) {
  DesignerInProcess designer;
  Program& p = designer.program();
  p.LineLength2 = 77;
  p.RotationIndex = 55;
  // 32767.5 rounds to 32768, one more than a 16-bit integer holds, so loading fails at entry 3.
  // The preset 77 and 55 show that this field and a later one were not touched.
  p.DesignRecord = {0, 1030, 300, 32767.5f, 9, 10};
  EXPECT_EQ(FailureCode([&] { return LoadDesign(p); }), 6);
  EXPECT_EQ(TypeCodeOf(p.DesignType), 1030);
  EXPECT_EQ(p.LineLength1, 300);
  EXPECT_EQ(p.LineLength2, 77);
  EXPECT_EQ(p.RotationIndex, 55);
  // Here the value that does not fit is the last entry, so the 15 colours before it are already in
  // place.
  p.DesignRecord = {0, 1010, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -40000};
  EXPECT_EQ(FailureCode([&] { return LoadDesign(p); }), 6);
  EXPECT_EQ(p.ColorList[15], 1);
}

}  // namespace
}  // namespace twl::testkit
