// The printer: the text stream TWL_PRINTER names, a file or device appended to, or "|command"
// piped into (the print spooler, "|lp"). Unset: "|lp" when a spooler is installed, else the
// file LPT1.PRN in the current directory. Opened at the first line, so a retry after a
// failure opens it afresh.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace twl {

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // Failures: cannot be opened 24 (time-out), medium full 27 (out of paper), else 57.
  void Text(std::string_view text);
  void EndLine();
  // Blanks up to column `column` (a new line first when the line is already past it).
  void Tab(int column);
  // Sends what is pending and closes the stream; a pipe's command must end well, else 57.
  void Close();

  // Where the printer goes: the value of TWL_PRINTER or the default.
  static std::string Destination();

 private:
  void Open();
  void Send(std::string_view bytes);
  void Drop();

  int fd_ = -1;
  pid_t child_ = -1;  // the command a pipe feeds, if any
  std::string line_;  // the line being built, sent at its end
  int column_ = 1;
};

}  // namespace twl
