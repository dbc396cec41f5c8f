// The rotation's pauses run against a running deadline: the time spent between pauses (key
// polls, frames shown) is made up by the pauses, so n pauses of 5 units take 5 n ms and no pause
// ends before its deadline; after a long stop the run starts afresh instead of hurrying.
#include <gtest/gtest.h>

#include <vector>

#include "fake_printer_clock.h"
#include "platform/machine/front_end.h"
#include "platform/machine/machine.h"

namespace twl {
namespace {

// A clock that moves only by the work the test says the program does and by the sleeps asked.
class ClockFrontEnd : public FrontEnd {
 public:
  void Attach(const Screen&) override {}
  void Present(bool) override {}
  Outcome<std::optional<Key>> PollKey() override { return std::optional<Key>(); }
  Outcome<Key> WaitKey() override { return CharKey(0); }
  double NowSeconds() override { return now; }
  Status Sleep(double seconds) override {
    sleeps.push_back(seconds);
    now += seconds;
    return {};
  }
  void Beep() override {}
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}

  double now = 1;
  std::vector<double> sleeps;
};

TEST(MachinePauseTest, PausesMakeUpTheTimeSpentBetweenThem) {
  ClockFrontEnd clock;
  testkit::FakePrinterClock printer_clock;
  Machine machine(clock, printer_clock);
  const double start = clock.now;
  for (int step = 1; step <= 100; ++step) {
    clock.now += step % 3 == 0 ? 0.003 : 0.0002;  // a frame shown every third step
    EXPECT_TRUE(machine.Pause(5));
    EXPECT_NEAR(clock.now, start + 0.0002 + step * 0.005, 1e-9) << "step " << step;
  }
  for (const double sleep : clock.sleeps) EXPECT_GT(sleep, 0);
}

TEST(MachinePauseTest, ALongStopStartsTheRunAfresh) {
  ClockFrontEnd clock;
  testkit::FakePrinterClock printer_clock;
  Machine machine(clock, printer_clock);
  EXPECT_TRUE(machine.Pause(5));
  clock.now += 0.2;  // the window dragged, or a new rotation begun
  EXPECT_TRUE(machine.Pause(5));
  EXPECT_NEAR(clock.sleeps.back(), 0.005, 1e-9);
  // A longer pause than the stop still catches up with its own run.
  EXPECT_TRUE(machine.Pause(300));
  clock.now += 0.1;
  EXPECT_TRUE(machine.Pause(300));
  EXPECT_NEAR(clock.sleeps.back(), 0.2, 1e-9);
}

TEST(MachinePauseTest, APauseNeverEndsEarly) {
  // Work longer than the pause: the pauses fall behind and end at once, never before their time.
  ClockFrontEnd clock;
  testkit::FakePrinterClock printer_clock;
  Machine machine(clock, printer_clock);
  const double start = clock.now;
  for (int step = 1; step <= 5; ++step) {
    clock.now += 0.007;
    EXPECT_TRUE(machine.Pause(5));
    EXPECT_GE(clock.now, start + step * 0.005);
  }
}

}  // namespace
}  // namespace twl
