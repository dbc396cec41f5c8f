// Whole-number stores, printed number forms and typed number forms.
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace twl {
namespace {

TEST(NumbersTest, StoresRoundHalvesToEvenAndCheckTheRange) {
  const struct {
    Real value;
    int expected;
  } cases[] = {{100.5L, 100},  {101.5L, 102}, {0.4L, 0},     {0.6L, 1},         {-0.4L, 0},
               {-2.5L, -2},    {2.5L, 2},     {3.5L, 4},     {32767.4L, 32767}, {-32768.4L, -32768},
               {196.25L, 196}, {196.5L, 196}, {197.5L, 198}, {78.5L, 78}};
  // Ties go to the even neighbour, so 196.5 gives 196 but 197.5 gives 198.
  for (const auto& c : cases) EXPECT_EQ(ToInt16(c.value), c.expected) << double(c.value);
  // The range is judged after rounding: 32767.4 above still fits, while 32767.5 ties to the even
  // 32768 and fails. At the lower end -32768.5 would tie back to -32768, hence -32768.6 here.
  EXPECT_EQ(testkit::FailureCode([] { return ToInt16(32767.5L); }), 6);
  EXPECT_EQ(testkit::FailureCode([] { return ToInt16(-32768.6L); }), 6);
  EXPECT_EQ(testkit::FailureCode([] { return ToInt16(40000); }), 6);
  // NaN compares false with both bounds, so a plain below-or-above test would let it through.
  EXPECT_EQ(testkit::FailureCode([] { return ToInt16(NAN); }), 6);
  EXPECT_EQ(testkit::FailureCode([] { return ToSingle(1e39L); }), 6);
  EXPECT_EQ(testkit::FailureCode([] { return CheckedAdd(32767, 1); }), 6);
  // Both factors fit 16 bits; only the product, 40000, does not.
  EXPECT_EQ(testkit::FailureCode([] { return CheckedMul(200, 200); }), 6);
  EXPECT_EQ(testkit::FailureCode([] { return Divide(628, 0); }), 11);
  std::array<int, 3> array{};
  EXPECT_EQ(testkit::FailureCode([&] { return At(array, 3); }), 9);
  // A negative index has to fail too, not wrap to a large unsigned one.
  EXPECT_EQ(testkit::FailureCode([&] { return At(array, -1); }), 9);
}

TEST(NumbersTest, PrintedFormsOfReals) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, " 0 "},
      {1010.0f, " 1010 "},
      {0.5f, " .5 "},
      {0.25f, " .25 "},
      {0.001f, " .001 "},
      {2.5f, " 2.5 "},
      {-2.5f, "-2.5 "},
      {1e7f, " 1E+7 "},
      {1234567.0f, " 1234567 "},
      {12345678.0f, " 1.234568E+7 "},
      {-0.5f, "-.5 "},
      {1.0f / 3.0f, " .3333333 "},
      {0.0000001f, " .0000001 "},
      {1e-8f, " 1E-8 "},
      {1.5e-8f, " 1.5E-8 "},
      {52.1775f, " 52.1775 "},
      {100.0f, " 100 "},
      {3.4e38f, " 3.4E+38 "},
  };
  // A blank holds the place of a plus sign and another follows the number. Seven digits are kept,
  // so 1234567 prints whole but 12345678 becomes 1.234568E+7.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
  EXPECT_EQ(FormatInteger(0), " 0 ");
  EXPECT_EQ(FormatInteger(-32768), "-32768 ");
  EXPECT_EQ(FormatInteger(628), " 628 ");
}

TEST(NumbersTest, TypedNumbers) {
  const struct {
    const char* line;
    Real value;
  } cases[] = {
      {"100", 100}, {"  157", 157},   {"-4", -4},    {"+7", 7},    {".5", 0.5},  {"1E+3", 1000},
      {"1e2", 100}, {"2.5E-1", 0.25}, {"12abc", 12}, {"abc", 0},   {"", 0},      {"  ", 0},
      {"1 2", 1},   {"&H10", 16},     {"&h1F", 31},  {"&O17", 15}, {"&Q17", 15}, {"&17", 15},
      {"&B101", 5}, {"&HFFFF", -1},   {"&", 0},      {"&HZ", 0},   {"1E", 1},    {"-", 0},
      {"5.", 5},    {"1,5", 1},
  };
  // The longest numeric start counts and the rest is dropped, giving 0 if there is none. A bare &
  // means octal, so &17 is 8 + 7 = 15, and &HFFFF is read as signed 16 bits, -1.
  for (const auto& c : cases) EXPECT_EQ(ParseTypedNumber(c.line), c.value) << c.line;
  EXPECT_EQ(testkit::FailureCode([] { return ParseTypedNumber("&H10000"); }), 6);
  // Unlike the hex form above, a decimal too large is no failure here but infinity.
  EXPECT_TRUE(std::isinf(*ParseTypedNumber("1E99999999")));
  EXPECT_EQ(ParseTypedNumber("1E-99999999"), 0);
  EXPECT_EQ(ParseTypedNumber(std::string(5000, '9')),
            std::strtold(std::string(5000, '9').c_str(), nullptr));
}

TEST(NumbersTest, TypedTexts) {
  const struct {
    const char* line;
    const char* text;
  } cases[] = {{"Y", "Y"},   {"  Y", "Y"},       {"ON  ", "ON  "},
               {"a,b", "a"}, {"\"a,b\"", "a,b"}, {"\"open", "open"},
               {"", ""},     {",x", ""},         {"  \"q\" rest", "q"}};
  // Leading blanks go but trailing ones stay, and a comma ends the text unless it is quoted.
  for (const auto& c : cases) EXPECT_EQ(ParseTypedText(c.line), c.text) << c.line;
}

}  // namespace
}  // namespace twl
