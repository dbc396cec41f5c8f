// How far a large export is, on one line of a terminal: "twl-export: big.pdf: 12.4 MB written",
// rewritten in place at most a few times a second once the export has run for a second, and
// cleared at the end. Nothing when standard error is not a terminal (a log or a pipe keeps only
// the messages).
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace twl::exporter {

class ProgressLine {
 public:
  explicit ProgressLine(std::string name);
  ~ProgressLine() { End(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Counts `bytes` more written; shows the count when it is time to.
  void Add(std::size_t bytes);
  // Clears the line if one was shown.
  void End();

  // The line for `bytes` written to `name`, without its carriage return.
  static std::string Text(const std::string& name, std::size_t bytes);

 private:
  using Clock = std::chrono::steady_clock;
  std::string name_;
  bool terminal_ = false;
  bool shown_ = false;
  std::size_t bytes_ = 0;
  std::size_t shown_length_ = 0;
  Clock::time_point start_;
  Clock::time_point next_;
};

}  // namespace twl::exporter
