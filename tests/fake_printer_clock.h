// The printer's clock in the tests: virtual time, which each look of the printer at a printer
// that is slow to answer moves by the look's length while the test's rule lets time pass, and
// which stands otherwise. On a standing clock the printer waits for a real reader (a command, a
// thread) as long as that takes, the processor given back at each look, and never times out; on
// a moving one its time-out comes after as many looks as it takes, at once. Nothing here sleeps.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>

#include <functional>
#include <thread>
#include <utility>

#include "platform/machine/printer_clock.h"

namespace twl::testkit {

class FakePrinterClock final : public PrinterClock {
 public:
  // Asked at each look that finds the printer still waiting, with the time then: whether the
  // look lasts its length. It may act, too (a reader that comes at a set time).
  using TimeRule = std::function<bool(Duration now)>;
  static bool Moving(Duration /*now*/) { return true; }
  static bool Standing(Duration /*now*/) { return false; }

  explicit FakePrinterClock(TimeRule passes = Moving) : passes_(std::move(passes)) {}

  Duration Now() override { return now_; }

  bool Wait(Duration length, int fd) override {
    ++looks_;
    if (fd >= 0) {
      pollfd entry{fd, POLLOUT, 0};
      if (::poll(&entry, 1, 0) != 0) return true;
    }
    if (passes_(now_)) {
      now_ += length;
      standing_looks_ = 0;
      return false;
    }
    std::this_thread::yield();
    // Counted, not timed: a printer that waits on for this many looks while the time stands is
    // stuck. The test fails, and the time moves from here on, so that its time-out ends it.
    if (++standing_looks_ == kMostStandingLooks) {
      ADD_FAILURE() << "the printer still waits after " << kMostStandingLooks
                    << " looks on a standing clock";
      passes_ = Moving;
    }
    return false;
  }

  // How often the printer looked again.
  long looks() const { return looks_; }

 private:
  static constexpr long kMostStandingLooks = 10'000'000;

  TimeRule passes_;
  Duration now_{};
  long looks_ = 0;
  long standing_looks_ = 0;
};

}  // namespace twl::testkit
