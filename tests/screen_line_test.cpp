// Lines drawn by runs give exactly the pixels of the step-by-step walk they replace: every chord
// between two pins of the designer's circle, in both directions, lines leaving the screen, and
// random lines of every slope on it and off it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "model/pin_table.h"
#include "platform/machine/screen.h"

namespace twl {
namespace {

struct Pixel {
  int x;
  int y;
};

// The line as the screen first drew it, a pixel at a time: the error-stepping walk from
// (x1, y1) to (x2, y2), both ends included, keeping the pixels that fall on the screen.
std::vector<Pixel> ReferenceLine(int x1, int y1, int x2, int y2) {
  std::vector<Pixel> line;
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) line.push_back({x, y});
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
  return line;
}

bool AllBackground(const Screen& screen) {
  for (std::uint8_t p : screen.pixels()) {
    if (p != 0) return false;
  }
  return true;
}

// Draws the line alone on a cleared screen: true when it holds exactly the reference pixels.
bool DrawsExactly(int x1, int y1, int x2, int y2) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  screen.DrawLine(x1, y1, x2, y2, 9);
  std::vector<std::uint8_t> expected(screen.pixels().size(), 0);
  for (const Pixel& p : ReferenceLine(x1, y1, x2, y2)) {
    expected[static_cast<std::size_t>(p.y * kScreenWidth + p.x)] = 9;
  }
  return std::equal(expected.begin(), expected.end(), screen.pixels().begin());
}

TEST(ScreenLineTest, EveryChordBetweenTwoPinsHasTheReferencePixels) {
  const PinCoordinates pins = ComputePinTable();
  const auto& xs = pins[1];
  const auto& ys = pins[2];
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  // Pin 0 stands for the corner (0, 0) that pins 0 and 629 read.
  for (int from = 0; from <= kPinCount; ++from) {
    const auto a = static_cast<std::size_t>(from);
    for (int to = 0; to <= kPinCount; ++to) {
      const auto b = static_cast<std::size_t>(to);
      screen.DrawLine(xs[a], ys[a], xs[b], ys[b], 1);
      // Every reference pixel is drawn. Rubbing them out again, a row or column of neighbours
      // at a time, leaves whatever else the line drew, for the check after the row of chords.
      const std::vector<Pixel> line = ReferenceLine(xs[a], ys[a], xs[b], ys[b]);
      int missing = 0;
      for (const Pixel& p : line) missing += screen.pixel(p.x, p.y) != 1;
      ASSERT_EQ(missing, 0) << "pin " << from << " to pin " << to;
      for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        const Pixel first = line[start];
        for (end = start + 1; end < line.size(); ++end) {
          const Pixel p = line[end];
          const auto along = static_cast<int>(end - start);
          const bool same_row = p.y == first.y && std::abs(p.x - first.x) == along;
          const bool same_column = p.x == first.x && std::abs(p.y - first.y) == along;
          if (!same_row && !same_column) break;
        }
        const Pixel last = line[end - 1];
        screen.DrawLine(first.x, first.y, last.x, last.y, 0);
      }
    }
    if (!AllBackground(screen)) {
      for (int to = 0; to <= kPinCount; ++to) {
        const auto b = static_cast<std::size_t>(to);
        EXPECT_TRUE(DrawsExactly(xs[a], ys[a], xs[b], ys[b]))
            << "pin " << from << " to pin " << to << " draws more than its pixels";
      }
      FAIL() << "chords from pin " << from << " draw pixels beyond their own";
    }
  }
}

TEST(ScreenLineTest, LinesLeavingTheScreenKeepTheReferencePixelsOnIt) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {-100, 5, 700, 5},       {320, -50, 320, 400},    {-30, -20, 700, 380},
      {700, 380, -30, -20},    {-1, 0, 639, 349},       {639, 349, -1, 0},
      {-2000, 100, 2000, 120}, {100, -1000, 130, 1500}, {600, 10, 660, 300},
      {10, 340, 300, 360},     {-5, 200, 5, -7},        {633, 355, 645, 340},
      {-400, -300, 1100, 700}, {0, 0, 639, 0},          {639, 0, 639, 349},
      {50, 349, 51, 350},      {320, 175, 320, 175},    {-3000, 1, 3000, 2},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(DrawsExactly(c.x1, c.y1, c.x2, c.y2))
        << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
  }
}

// Lines of every slope and both directions, wholly on the screen and leaving it at one end or
// both, with a fixed seed: each has exactly the reference pixels, and so does the line reversed.
TEST(ScreenLineTest, RandomLinesOnAndOffTheScreenHaveTheReferencePixels) {
  std::mt19937 random(29);
  struct Range {
    int low, high;
  };
  // Ends on the screen, ends near its edges, and ends far off it.
  const Range xs[] = {
      {0, kScreenWidth - 1}, {-20, 20}, {kScreenWidth - 20, kScreenWidth + 20}, {-3000, 3000}};
  const Range ys[] = {
      {0, kScreenHeight - 1}, {-20, 20}, {kScreenHeight - 20, kScreenHeight + 20}, {-3000, 3000}};
  const auto pick = [&random](Range range) {
    return std::uniform_int_distribution<int>(range.low, range.high)(random);
  };
  for (int i = 0; i < 1500; ++i) {
    const Range x_range = xs[i % 4];
    const Range y_range = ys[(i / 4) % 4];
    // Half the lines have their other end on the screen, the rest anywhere in the same ranges.
    const bool inside = i % 2 == 0;
    const int x1 = pick(x_range);
    const int y1 = pick(y_range);
    const int x2 = inside ? pick(xs[0]) : pick(x_range);
    const int y2 = inside ? pick(ys[0]) : pick(y_range);
    EXPECT_TRUE(DrawsExactly(x1, y1, x2, y2))
        << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    EXPECT_TRUE(DrawsExactly(x2, y2, x1, y1))
        << "(" << x2 << ", " << y2 << ") to (" << x1 << ", " << y1 << ")";
  }
}

}  // namespace
}  // namespace twl
