// The pin circle computed at start-up.
#include <gtest/gtest.h>

#include "frame/start_up.h"
#include "platform/headless/headless_front_end.h"

namespace twl {
namespace {

TEST(PinTableTest, PinsLieWhereTheCircleWasLaidOut) {
  HeadlessFrontEnd front_end({});
  Machine machine(front_end);
  Program program(machine);
  ComputePinTable(program);
  const struct {
    int pin, x, y;
  } pins[] = {{1, 320, 4},     {2, 322, 4},     {80, 488, 54},   {158, 556, 174},
              {236, 488, 295}, {315, 320, 345}, {393, 153, 296}, {472, 83, 175},
              {550, 151, 54},  {627, 315, 4},   {628, 317, 4}};
  for (const auto& p : pins) {
    EXPECT_EQ(program.PinTable[1][static_cast<std::size_t>(p.pin)], p.x) << "pin " << p.pin;
    EXPECT_EQ(program.PinTable[2][static_cast<std::size_t>(p.pin)], p.y) << "pin " << p.pin;
  }
  int min_x = 1000, max_x = 0, min_y = 1000, max_y = 0;
  for (int p = 1; p <= kPinCount; ++p) {
    min_x = std::min<int>(min_x, program.PinTable[1][static_cast<std::size_t>(p)]);
    max_x = std::max<int>(max_x, program.PinTable[1][static_cast<std::size_t>(p)]);
    min_y = std::min<int>(min_y, program.PinTable[2][static_cast<std::size_t>(p)]);
    max_y = std::max<int>(max_y, program.PinTable[2][static_cast<std::size_t>(p)]);
  }
  EXPECT_EQ(min_x, 83);
  EXPECT_EQ(max_x, 556);
  EXPECT_EQ(min_y, 4);
  EXPECT_EQ(max_y, 345);
  // Pin 0, pin 629 and row 0 stay at the point (0, 0).
  EXPECT_EQ(program.PinTable[1][0], 0);
  EXPECT_EQ(program.PinTable[1][629], 0);
  EXPECT_EQ(program.PinTable[0][1], 0);
}

}  // namespace
}  // namespace twl
