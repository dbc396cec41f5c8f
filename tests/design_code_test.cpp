// The short design code: its round trip through a record, and what it refuses.
#include "model/design_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/demo_table.h"

namespace twl {
namespace {

// Builds a record by slots: type, two lengths, rotations and index in 1 to 5, the colour count in
// 6, the colours from 7 on. The count is taken from the list, so a case that needs a count at odds
// with its colours must set slot 6 afterwards.
DesignNumbers Record(float type, float l1, float l2, float rotations, float index,
                     std::initializer_list<float> colors) {
  // The braces zero slot 0 and the slots behind the last colour; the comparisons of whole records
  // rely on that.
  DesignNumbers record{};
  record[1] = type;
  record[2] = l1;
  record[3] = l2;
  record[4] = rotations;
  record[5] = index;
  record[6] = static_cast<float>(colors.size());
  std::size_t at = 7;
  for (float c : colors) record[at++] = c;
  return record;
}

// Turns a refusal into text that no expected code equals, so a failing case prints the reason
// instead of reading a result that has no value.
std::string Encode(const DesignNumbers& record) {
  const Result<std::string> code = EncodeDesignCode(record);
  return code ? *code : "refused: " + code.message();
}

TEST(DesignCodeTest, WritesTheNumbersInOrder) {
  struct Case {
    DesignNumbers record;
    std::string code;
  };
  // The letters T, O and W stand for types 1010, 1020 and 1030. A negative number keeps its own
  // sign after the separator, hence the double dashes: length -5 gives "W--5". Colours are one
  // hexadecimal digit each, and their count is not written because the number of digits tells it.
  // Halves round to even: 2.5 becomes 2, 3.5 becomes 4.
  const Case cases[] = {
      {Record(1010, 121, 0, 5, 1, {9, 10, 11, 12, 13, 14, 15}), "T-121-0-5-1-9ABCDEF"},
      {Record(1020, 10, 50, 2.5f, 0, {0}), "O-10-50-2.5-0-0"},
      {Record(1030, -5, -300, 0.25f, -2, {1, 2}), "W--5--300-0.25--2-12"},
      {Record(1010, 2.5f, 3.5f, 1, 4, {8}), "T-2-4-1-4-8"},  // rounded as a load rounds
      {Record(1010, 1, 1, 100000, 32767, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
       "T-1-1-100000-32767-0123456789ABCDEF"},
      {Record(1010, -32768, 0, -1.5f, 0, {15}), "T--32768-0--1.5-0-F"},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.record), c.code);
}

TEST(DesignCodeTest, EveryDemonstrationComesBackAsItWent) {
  for (const DemoDesign& demo : kDemoTable) {
    const DesignNumbers record = RecordOf(demo.numbers);
    const Result<std::string> code = EncodeDesignCode(record);
    ASSERT_TRUE(code) << code.message();
    const Result<DesignNumbers> back = DecodeDesignCode(*code);
    ASSERT_TRUE(back) << *code << ": " << back.message();
    // Compares the whole record, so the slots behind the last colour must come back unchanged too.
    EXPECT_EQ(*back, record) << *code;
  }
}

TEST(DesignCodeTest, RotationsKeepEveryBitOfTheirReal) {
  // 0.1 and 1/3 have no exact binary form and need enough digits to come back the same. 7e-5 and
  // 3.0e9 are sizes that common formatting writes with an exponent, which the decoder refuses and
  // whose minus sign would look like a separator.
  for (float rotations : {0.1f, 1.0f / 3, 12345.678f, 7e-5f, 3.0e9f}) {
    const Result<std::string> code = EncodeDesignCode(Record(1020, 1, 2, rotations, 0, {3}));
    ASSERT_TRUE(code) << code.message();
    EXPECT_EQ(code->find_first_of("eE+"), std::string::npos) << *code;
    const Result<DesignNumbers> back = DecodeDesignCode(*code);
    ASSERT_TRUE(back) << *code << ": " << back.message();
    // Exact equality is meant here: a tolerance would hide a lost last bit.
    EXPECT_EQ((*back)[4], rotations) << *code;
  }
}

TEST(DesignCodeTest, ReadsLowerCaseAndBlanksRound) {
  const Result<DesignNumbers> record = DecodeDesignCode("  t-121-0-5-1-9abcdef\n");
  ASSERT_TRUE(record) << record.message();
  EXPECT_EQ(*record, Record(1010, 121, 0, 5, 1, {9, 10, 11, 12, 13, 14, 15}));
  // A fraction may lack the digit before its point, while "5." without one after it is refused
  // below.
  const Result<DesignNumbers> fraction = DecodeDesignCode("w-1-2-.5-3-0");
  ASSERT_TRUE(fraction) << fraction.message();
  EXPECT_EQ((*fraction)[4], 0.5f);
}

TEST(DesignCodeTest, RefusesWhatIsNotACodeAndSaysWhy) {
  struct Case {
    std::string code;
    const char* says;
  };
  // Each text breaks one rule, and only a part of the message is compared. In "T-1--32769-5-1-9"
  // the second dash is a sign, so the number is read whole and fails by its range. The last case
  // is 1 followed by 60 zeros, beyond the largest float of about 3.4e38.
  const Case cases[] = {
      {"", "empty"},
      {"X-1-2-3-4-5", "design type \"X\""},
      {"T-1-2-3-4", "no colours"},
      {"T-1-2-3", "ends too early"},
      {"T121-0-5-1-9", "lacks a \"-\""},
      {"T-1.5-0-5-1-9", "chord length 1 \"1.5\" is not a whole number"},
      {"T-40000-0-5-1-9", "chord length 1 40000 is outside -32768..32767"},
      {"T-1--32769-5-1-9", "chord length 2 -32769 is outside"},
      {"T-1-0-5-99999999999999999999-9", "rotational index"},
      {"T-1-0-5x-1-9", "rotations \"5x\""},
      {"T-1-0-1e5-1-9", "rotations \"1e5\""},
      {"T-1-0-5.-1-9", "rotations \"5.\""},
      {"T-1-0-inf-1-9", "rotations \"inf\""},
      {"T-1-0-+5-1-9", "rotations \"+5\""},
      {"T-1-0-5-1-", "are 0 digits"},
      {"T-1-0-5-1-0123456789ABCDEF0", "are 17 digits"},
      {"T-1-0-5-1-9G", "colour \"G\""},
      {"T-1-0-5-1-9-A", "colour \"-\""},
      {"T-1-0-1" + std::string(60, '0') + "-1-9", "too large"},
  };
  for (const Case& c : cases) {
    const Result<DesignNumbers> record = DecodeDesignCode(c.code);
    ASSERT_FALSE(record) << c.code;
    EXPECT_NE(record.message().find(c.says), std::string::npos)
        << c.code << ": " << record.message();
  }
}

TEST(DesignCodeTest, ARecordWithoutACodeIsRefused) {
  struct Case {
    DesignNumbers record;
    const char* says;
  };
  // NaN is put in by itself because it compares false with every bound, so a plain range test can
  // let it through.
  DesignNumbers nan_rotations = Record(1010, 1, 1, 1, 1, {1});
  nan_rotations[4] = std::nanf("");
  // Colour 16 is the first that does not fit one hexadecimal digit. Positions in the messages
  // count from 1, so the -1 behind a valid 3 is at position 2.
  const Case cases[] = {
      {Record(1000, 1, 1, 1, 1, {1}), "design type"},
      {Record(1010, 40000, 1, 1, 1, {1}), "chord length 1"},
      {Record(1010, 1, 1, 1, -40000, {1}), "rotational index"},
      {Record(1010, 1, 1, 1, 1, {}), "colour count"},
      {Record(1010, 1, 1, 1, 1, {16}), "position 1"},
      {Record(1010, 1, 1, 1, 1, {3, -1}), "position 2"},
      {nan_rotations, "rotations"},
  };
  for (const Case& c : cases) {
    const Result<std::string> code = EncodeDesignCode(c.record);
    ASSERT_FALSE(code) << *code;
    EXPECT_NE(code.message().find(c.says), std::string::npos) << code.message();
  }
  DesignNumbers seventeen = Record(1010, 1, 1, 1, 1, {1});
  // Only the count is raised; the list still holds one colour, so nothing is written past the
  // sixteen colour places.
  seventeen[6] = 17;
  EXPECT_FALSE(EncodeDesignCode(seventeen));
}

// Looks at the start only: "T-1" passes though it has too few numbers to decode, and "TEST.T^W"
// fails at its second character, which keeps file names apart from codes.
TEST(DesignCodeTest, OnlyATypeLetterAndADashLookLikeACode) {
  EXPECT_TRUE(LooksLikeDesignCode("T-1"));
  EXPECT_TRUE(LooksLikeDesignCode("w-"));
  EXPECT_FALSE(LooksLikeDesignCode("TEST.T^W"));
  EXPECT_FALSE(LooksLikeDesignCode("X-1"));
  EXPECT_FALSE(LooksLikeDesignCode(""));
}

}  // namespace
}  // namespace twl
