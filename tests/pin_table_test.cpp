// The pin circle, computed as a value without any program state.
#include "model/pin_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace twl {
namespace {

// Compares sampled pins around the circle, and then the extremes over all pins, with fixed
// coordinates. The first index of the table picks the coordinate, 1 for x and 2 for y, and the
// second is the pin number. Numbering starts at the top and first runs towards larger x.
TEST(PinTableTest, PinsLieWhereTheCircleWasLaidOut) {
  const PinCoordinates table = ComputePinTable();
  const struct {
    int pin, x, y;
  } pins[] = {{1, 320, 4},     {2, 322, 4},     {80, 488, 54},   {158, 556, 174},
              {236, 488, 295}, {315, 320, 345}, {393, 153, 296}, {472, 83, 175},
              {550, 151, 54},  {627, 315, 4},   {628, 317, 4}};
  for (const auto& p : pins) {
    EXPECT_EQ(table[1][static_cast<std::size_t>(p.pin)], p.x) << "pin " << p.pin;
    EXPECT_EQ(table[2][static_cast<std::size_t>(p.pin)], p.y) << "pin " << p.pin;
  }
  int min_x = 1000, max_x = 0, min_y = 1000, max_y = 0;
  // The loop starts at pin 1 because the unused entry 0 holds 0 and would pull both minima down to
  // it.
  for (int p = 1; p <= kPinCount; ++p) {
    min_x = std::min<int>(min_x, table[1][static_cast<std::size_t>(p)]);
    max_x = std::max<int>(max_x, table[1][static_cast<std::size_t>(p)]);
    min_y = std::min<int>(min_y, table[2][static_cast<std::size_t>(p)]);
    max_y = std::max<int>(max_y, table[2][static_cast<std::size_t>(p)]);
  }
  EXPECT_EQ(min_x, 83);
  EXPECT_EQ(max_x, 556);
  EXPECT_EQ(min_y, 4);
  EXPECT_EQ(max_y, 345);
  // Pin 0, pin 629 and row 0 stay at the point (0, 0).
  EXPECT_EQ(table[1][0], 0);
  EXPECT_EQ(table[1][629], 0);
  EXPECT_EQ(table[0][1], 0);
}

}  // namespace
}  // namespace twl
