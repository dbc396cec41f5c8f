// The printer: the text stream TWL_PRINTER names, a file or device appended to, or "|command"
// piped into (the print spooler, "|lp"). Unset: "|lp" when a spooler is installed, else the
// file LPT1.PRN in the current directory. Opened at the first line, so a retry after a
// failure opens it afresh. A print is finished only when the printer took every byte, and a
// printer that takes nothing for its answer time (TWL_PRINTER_TIMEOUT, 10 seconds unless set)
// is a time-out, as the machine's printer was, on the clock it is given. While it waits for a
// printer, the user is attended to, so that closing the window ends the program at once.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "numbers/outcome.h"
#include "platform/machine/printer_clock.h"

namespace twl {

class Printer {
 public:
  // The printer's waits and its answer time go by `clock`, which outlives it. `attend` is
  // called each time a wait for the printer looks again (every few milliseconds); it may end
  // the run (a closed window): the print is then dropped and the end handed on.
  explicit Printer(PrinterClock& clock, std::function<Status()> attend = {});
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // How long a printer may leave bytes untaken (or, once it has them all, take to end),
  // unless told otherwise.
  static constexpr double kDefaultAnswerSeconds = 10;
  double answer_seconds() const { return answer_seconds_; }
  // A positive number of seconds; from the next wait on.
  void set_answer_seconds(double seconds) { answer_seconds_ = seconds; }

  // Failures: cannot be opened or does not answer 24 (time-out), medium full 27 (out of
  // paper), else 57.
  Status Text(std::string_view text);
  Status EndLine();
  // Blanks up to column `column` (a new line first when the line is already past it).
  Status Tab(int column);
  // Sends what is pending, waits until a pipe's reader has taken every byte, and closes the
  // stream. A reader that ended with bytes untaken, or a command that did not end well, is 57.
  Status Close();

  // Where the printer goes: the value of TWL_PRINTER or the default.
  static std::string Destination();

 private:
  Status Open();
  Status Send(std::string_view bytes);
  // Waits until the reader of a pipe or FIFO has taken every byte sent (57 when it has gone,
  // 24 when it takes nothing for the time-out).
  Status AwaitTaken();
  // Waits for the command to end (24 when it does not within the time-out); its status.
  Outcome<int> AwaitCommand();
  // Waits on the clock until the printer is looked at again (or, given `fd`, until it can take
  // bytes, at most that long), then attends to the user; true when `fd` can take bytes. The
  // run's end, when attending ends it, after the print was dropped.
  Outcome<bool> LookAgainLater(int fd = -1);
  // `code`, after closing the stream and stopping its command.
  Stop Failed(ErrorCode code);
  void Drop();

  PrinterClock& clock_;
  std::function<Status()> attend_;
  double answer_seconds_ = kDefaultAnswerSeconds;
  int fd_ = -1;
  pid_t child_ = -1;         // the command a pipe feeds, if any
  bool has_reader_ = false;  // a pipe or FIFO, whose reader must take every byte
  std::string line_;         // the line being built, sent at its end
  int column_ = 1;
};

}  // namespace twl
