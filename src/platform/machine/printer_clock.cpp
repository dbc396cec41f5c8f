// The printer's waits on the system's steady clock.
#include "platform/machine/printer_clock.h"

#include <poll.h>

#include <cerrno>
#include <thread>

namespace twl {

// Time here never runs backwards, so a deadline built on it survives a change of the system's
// date.
PrinterClock::Duration SystemPrinterClock::Now() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

bool SystemPrinterClock::Wait(Duration length, int fd) {
  if (fd < 0) {
    std::this_thread::sleep_for(length);
    return false;
  }
  pollfd entry{fd, POLLOUT, 0};
  // Whole milliseconds, rounded down: 1.9 ms polls for 1, and less than 1 ms does not wait.
  const auto timeout_ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(length).count());
  int polled = 0;
  do {
    polled = ::poll(&entry, 1, timeout_ms);
  } while (polled < 0 && errno == EINTR);
  return polled != 0;
}

}  // namespace twl
