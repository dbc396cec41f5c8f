// Text printed late: a screen given PrintLater reads, at every moment anything looks at it,
// exactly as a screen that printed the same text at once, whatever lines were drawn over, beside
// or through it meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>

#include "numbers/numbers.h"
#include "platform/machine/screen.h"

namespace twl {
namespace {

struct CountCase {
  const char* name;
  int row;
  int column;
  std::string_view label;
  int first;  // the first count; each step adds `step`
  int step;
  bool scrambled;   // instead, counts of every width and sign in no order
  bool two_places;  // every other count at another place with another label
};

// The same steps on two screens: one prints each count at once, the other late. Only some
// steps look at the late screen, so that it keeps its text waiting between them.
void CompareWithPrintedAtOnce(const CountCase& c) {
  Screen at_once;
  Screen late;
  at_once.SetMode(DisplayMode::kGraphics);
  late.SetMode(DisplayMode::kGraphics);
  std::mt19937 random(1234);
  // Lines anywhere, off the screen too, and many through the counts' rows.
  std::uniform_int_distribution<int> x(-40, 680);
  std::uniform_int_distribution<int> y(-40, 390);
  std::uniform_int_distribution<int> near_count(c.row * 14 - 30, c.row * 14 + 16);
  std::uniform_int_distribution<int> percent(0, 99);
  int count = c.first;
  for (int step = 0; step < 3000; ++step) {
    const int lines = percent(random) % 4;
    for (int i = 0; i < lines; ++i) {
      const bool through = percent(random) < 40;
      const int x1 = x(random);
      const int y1 = through ? near_count(random) : y(random);
      const int x2 = x(random);
      const int y2 = through ? near_count(random) : y(random);
      const int ink = 1 + percent(random) % 15;
      at_once.DrawLine(x1, y1, x2, y2, ink);
      late.DrawLine(x1, y1, x2, y2, ink);
    }
    const bool other = c.two_places && step % 2 == 1;
    const int row = other ? c.row + 1 : c.row;
    const int column = other ? 1 : c.column;
    const std::string_view label = other ? std::string_view("PASS") : c.label;
    ASSERT_TRUE(at_once.SetCursor(row, column));
    at_once.Print(label);
    at_once.PrintField(FormatInteger(count));
    ASSERT_TRUE(late.PrintLater(row, column, label, count));
    count = c.scrambled ? (step * 7919) % 30011 - 15000 : count + c.step;
    if (percent(random) < 5 || step == 2999) {
      ASSERT_TRUE(late.pixels() == at_once.pixels()) << c.name << ", step " << step;
      ASSERT_EQ(late.cursor_row(), at_once.cursor_row()) << c.name;
      ASSERT_EQ(late.cursor_column(), at_once.cursor_column()) << c.name;
      ASSERT_EQ(late.scroll_count(), at_once.scroll_count()) << c.name;
    }
  }
}

TEST(ScreenLateTextTest, ReadsAsTextPrintedAtOnce) {
  const CountCase cases[] = {
      {"a drawing's pass count", 3, 5, "DRAWLP", 1, 1, false, false},
      {"a count growing by leaps", 3, 5, "DRAWLP", 1, 37, false, false},
      {"a count going down", 3, 5, "DRAWLP", 3000, -1, false, false},
      {"counts in no order", 3, 5, "DRAWLP", 0, 0, true, false},
      {"negative counts", 12, 30, "N", -1500, 1, false, false},
      {"two counts in turn", 3, 5, "DRAWLP", 1, 1, false, true},
      {"a count at the right edge, printed on a new row", 10, 74, "COUNT", 90, 1, false, false},
      {"a count on the last row, scrolling the screen", 25, 75, "LAST", 1, 1, false, false},
  };
  for (const CountCase& c : cases) CompareWithPrintedAtOnce(c);
}

TEST(ScreenLateTextTest, EveryReaderAndWriterSeesTheText) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  const std::uint64_t before = screen.generation();
  ASSERT_TRUE(screen.PrintLater(3, 5, "DRAWLP", 7));
  // A front end that shows changed frames only sees a change at once.
  EXPECT_NE(screen.generation(), before);
  EXPECT_EQ(screen.ReadChar(3, 5), 'D');
  EXPECT_EQ(screen.ReadChar(3, 12), '7');
  // A colour set afterwards does not colour the text waiting.
  ASSERT_TRUE(screen.PrintLater(3, 5, "DRAWLP", 8));
  ASSERT_TRUE(screen.SetTextColor(2, 0));
  EXPECT_EQ(screen.ReadChar(3, 12), '8');
  int sevens = 0;
  int others = 0;
  for (int y = 28; y < 42; ++y) {
    for (int x = 88; x < 96; ++x) {
      const int ink = screen.pixel(x, y);
      sevens += ink == 7;
      others += ink != 7 && ink != 0;
    }
  }
  EXPECT_GT(sevens, 0);
  EXPECT_EQ(others, 0);
  // A clearing wipes it unwritten.
  ASSERT_TRUE(screen.PrintLater(3, 5, "DRAWLP", 9));
  screen.Clear();
  EXPECT_EQ(screen.ReadChar(3, 12), ' ');
  EXPECT_EQ(screen.cursor_row(), 1);
  // A place off the grid fails as SetCursor does.
  EXPECT_FALSE(screen.PrintLater(26, 1, "X", 1));
  EXPECT_FALSE(screen.PrintLater(1, 81, "X", 1));
}

}  // namespace
}  // namespace twl
