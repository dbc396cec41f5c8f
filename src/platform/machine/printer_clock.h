// The printer's clock: the time its answer time is measured on, and the wait between two looks
// at a printer that is slow to answer. The programs give the printer the system's steady clock;
// a test gives it a clock of its own, on which no wait takes real time.
#pragma once

#include <chrono>

namespace twl {

class PrinterClock {
 public:
  using Duration = std::chrono::steady_clock::duration;

  virtual ~PrinterClock() = default;
  // The time now, from a start of the clock's own.
  virtual Duration Now() = 0;
  // Waits `length`; given a file descriptor `fd` (else -1), only until it can take bytes, if that
  // comes first. True when `fd` can take bytes, or when asking failed (the next write tells why).
  virtual bool Wait(Duration length, int fd) = 0;
};

// The system's steady clock: waits sleep, or poll the file descriptor.
class SystemPrinterClock final : public PrinterClock {
 public:
  Duration Now() override;
  bool Wait(Duration length, int fd) override;
};

}  // namespace twl
