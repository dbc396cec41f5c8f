// The progress line on standard error.
#include "export/output/progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace twl::exporter {

namespace {

// Counts the bytes given to Add and, when standard error is a terminal, repaints one line there
// through Text and ToError. Add compares the clock with next_ to see whether a repaint is due, and
// End blanks what was last shown, by the length Add remembered.
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kEvery = std::chrono::milliseconds(250);

void ToError(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;  // a progress line is never worth failing for
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

ProgressLine::ProgressLine(std::string name)
    : name_(std::move(name)), terminal_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {
  next_ = start_ + kQuietStart;
}

std::string ProgressLine::Text(const std::string& name, std::size_t bytes) {
  char amount[32];
  // Units are decimal: 999999 bytes gives "999 kB" by whole division, 1000000 gives "1.0 MB".
  if (bytes < 1000 * 1000) {
    std::snprintf(amount, sizeof amount, "%zu kB", bytes / 1000);
  } else {
    std::snprintf(amount, sizeof amount, "%.1f MB", static_cast<double>(bytes) / 1e6);
  }
  return "twl-export: " + name + ": " + amount + " written";
}

void ProgressLine::Add(std::size_t bytes) {
  bytes_ += bytes;
  if (!terminal_) return;
  const Clock::time_point now = Clock::now();
  if (now < next_) return;
  // Counted from this repaint and not from the old due time, so a long pause between calls brings
  // one repaint, not several in a row.
  next_ = now + kEvery;
  const std::string text = Text(name_, bytes_);
  // Spaces over what a longer line before left.
  const std::string padding(shown_length_ > text.size() ? shown_length_ - text.size() : 0, ' ');
  ToError("\r" + text + padding);
  shown_length_ = text.size();
  shown_ = true;
}

void ProgressLine::End() {
  if (!shown_) return;
  ToError("\r" + std::string(shown_length_, ' ') + "\r");
  shown_ = false;
}

}  // namespace twl::exporter
