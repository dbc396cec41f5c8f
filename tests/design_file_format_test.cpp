// The design file as written: the exact bytes of a saved design, and values written and read
// back through real files.
#include <gtest/gtest.h>

#include "core/design_file.h"
#include "disk_fixtures.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

DesignNumbers Record(std::initializer_list<float> first_entries) {
  DesignNumbers record{};
  std::size_t entry = 1;
  for (float value : first_entries) record[entry++] = value;
  return record;
}

TEST(DesignFileFormatTest, TheTriangleExampleIsItsExact118Bytes) {
  TempDir dir;
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer;
  designer.program().DesignRecord = Record({1010, 120, 120, 5, 4, 4, 6, 8, 12, 8});
  EXPECT_TRUE(WriteDesignFile(designer.program(), "EXAMPLE.T^W"));
  std::string expected =
      " 1010 \r\n 120 \r\n 120 \r\n 5 \r\n 4 \r\n 4 \r\n 6 \r\n 8 \r\n 12 \r\n 8 \r\n";
  for (int line = 11; line <= 22; ++line) expected += " 0 \r\n";
  const std::string written = ReadFile(dir.File("EXAMPLE.T^W"));
  EXPECT_EQ(written.size(), 118u);
  EXPECT_EQ(written, expected);
  EXPECT_FALSE(designer.machine().FileIsOpen());
}

TEST(DesignFileFormatTest, DemonstrationOneSavedAfterStartIsTheExampleFile) {
  // Demonstration 1 sets colour positions 1..4 only, so right after start the other twelve
  // are still 0: the saved file is the example, byte for byte.
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "R1{WAIT 1}Q{WAIT 1}Y\nCLASSIC1\n", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  std::string expected =
      " 1010 \r\n 120 \r\n 120 \r\n 5 \r\n 4 \r\n 4 \r\n 6 \r\n 8 \r\n 12 \r\n 8 \r\n";
  for (int line = 11; line <= 22; ++line) expected += " 0 \r\n";
  EXPECT_EQ(ReadFile(dir.File("CLASSIC1.T^W")), expected);
}

TEST(DesignFileFormatTest, ARecordOfZerosIs22LinesOfZero) {
  TempDir dir;
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer;
  EXPECT_TRUE(WriteDesignFile(designer.machine(), "ZEROS.T^W", DesignNumbers{}));
  std::string expected;
  for (int line = 1; line <= 22; ++line) expected += " 0 \r\n";
  EXPECT_EQ(ReadFile(dir.File("ZEROS.T^W")), expected);
}

TEST(DesignFileFormatTest, BeforeAnyDrawingASaveWritesTheCurrentDesignsNumbers) {
  // The record still holds 22 zeros, a file no drawing could show; the save writes the
  // numbers of the design in memory instead, as the data table shows them.
  TempDir dir;
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer;
  Program& p = designer.program();
  p.LineLength1 = 120;
  p.ColorCount = 1;
  p.ColorList[1] = 9;
  EXPECT_TRUE(WriteDesignFile(p, "START.T^W"));
  std::string expected = " 1010 \r\n 120 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 9 \r\n";
  for (int line = 8; line <= 22; ++line) expected += " 0 \r\n";
  EXPECT_EQ(ReadFile(dir.File("START.T^W")), expected);
  // Once a drawing has taken its record, the record is what is saved.
  p.DesignRecord = RecordOf(p);
  p.LineLength1 = 7;
  EXPECT_TRUE(WriteDesignFile(p, "START.T^W"));
  EXPECT_EQ(ReadFile(dir.File("START.T^W")), expected);
}

TEST(DesignFileFormatTest, ValuesAreWrittenInThePrintedFormAndReadBack) {
  const struct {
    float value;
    std::string line;
    float read_back;
  } cases[] = {
      {2.5f, " 2.5 ", 2.5f},
      {0.25f, " .25 ", 0.25f},
      {1e7f, " 1E+7 ", 1e7f},
      {-3.0f, "-3 ", -3.0f},
      {-0.5f, "-.5 ", -0.5f},
      {0.0f, " 0 ", 0.0f},
      {0.001f, " .001 ", 0.001f},
      {1234567.0f, " 1234567 ", 1234567.0f},
      {12345678.0f, " 1.234568E+7 ", 12345680.0f},
      {1e-8f, " 1E-8 ", 1e-8f},
      {500.0f, " 500 ", 500.0f},
      {1.0f / 3.0f, " .3333333 ", 0.3333333f},
      {-32768.0f, "-32768 ", -32768.0f},
      {3e38f, " 3E+38 ", 3e38f},
  };
  TempDir dir;
  const ScopedCurrentDirectory in_dir(dir.path());
  for (const auto& c : cases) {
    DesignerInProcess designer;
    DesignNumbers record = Record({1010, 120, 120, c.value, 4});
    record[22] = c.value;
    EXPECT_TRUE(WriteDesignFile(designer.machine(), "VALUES.T^W", record));
    const std::string text = ReadFile(dir.File("VALUES.T^W"));
    EXPECT_EQ(text.substr(text.find(" 120 \r\n 120 \r\n") + 14, c.line.size() + 2), c.line + "\r\n")
        << c.value;
    EXPECT_EQ(text.substr(text.size() - c.line.size() - 2), c.line + "\r\n") << c.value;

    DesignNumbers read{};
    EXPECT_TRUE(ReadDesignFile(designer.machine(), "VALUES.T^W", read));
    EXPECT_EQ(read[4], c.read_back) << c.value;
    EXPECT_EQ(read[22], c.read_back) << c.value;
    EXPECT_EQ(read[1], 1010.0f);
    EXPECT_FALSE(designer.machine().FileIsOpen());
  }
}

}  // namespace
}  // namespace twl::testkit
