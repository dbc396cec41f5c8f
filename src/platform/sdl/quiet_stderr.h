// Silencing standard error while SDL probes the machine: the display and sound libraries it
// tries in turn print complaints of their own (no Wayland runtime folder, no sound card) on a
// machine that lacks them. The window reports its own failures in one line instead.
#pragma once

namespace twl {

// Sends standard error to /dev/null while it lives.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace twl
