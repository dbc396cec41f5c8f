// What an operation gives back: its value, or why the work stops short. Work stops short for a
// numbered failure of the machine (handed on to the program's one error handler) or because the
// program ends here (a closed window, a key script run out, the exit chosen), with its exit
// status. Both are plain values passed back by returning; nothing is thrown.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

namespace twl {

// The machine's failure codes, by the number the error handler shows.
enum class ErrorCode : std::int16_t {
  kNotPossible = 5,
  kOverflow = 6,
  kSubscript = 9,
  kOutOfMemory = 7,  // a child program that cannot be started for want of memory
  kDivisionByZero = 11,
  kDeviceTimeOut = 24,  // the printer did not answer in time
  kOutOfPaper = 27,
  kDeviceFault = 57,  // the printer, or a file, failed part way
  kFileNotFound = 53,
  kNotADesignFile = 54,  // a file that reads as numbers but holds no design
  kAlreadyOpen = 55,
  kDiskFull = 61,
  kPastEndOfFile = 62,
  kBadFileName = 64,
  kNoPermission = 75,
  kPathNotFound = 76,
};

// The number shown for `code`.
constexpr int ErrorNumber(ErrorCode code) {
  return static_cast<int>(code);
}

// Why work stopped short: a failure with its code, or the end of the program with its status.
class Stop {
 public:
  static constexpr Stop Failure(ErrorCode code) { return Stop(false, static_cast<int>(code)); }
  static constexpr Stop End(int status) { return Stop(true, status); }

  constexpr bool is_end() const { return end_; }
  // The failure's code; only for a failure.
  constexpr ErrorCode code() const { return static_cast<ErrorCode>(value_); }
  // The exit status; only for the program's end.
  constexpr int status() const { return value_; }

  friend constexpr bool operator==(const Stop&, const Stop&) = default;

 private:
  constexpr Stop(bool end, int value) : end_(end), value_(value) {}
  bool end_ = false;
  int value_ = 0;
};

// A failure with `code`, as a value to return.
constexpr Stop Fail(ErrorCode code) {
  return Stop::Failure(code);
}

// Done, or stopped short.
class [[nodiscard]] Status {
 public:
  constexpr Status() = default;
  constexpr Status(Stop stop) : stopped_(true), stop_(stop) {}  // NOLINT: a stop is a status

  constexpr bool ok() const { return !stopped_; }
  constexpr explicit operator bool() const { return ok(); }
  // Why it stopped; only when not ok.
  constexpr Stop stop() const { return stop_; }

 private:
  bool stopped_ = false;
  Stop stop_ = Stop::End(0);
};

// A value of type T, or why there is none.
template <typename T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT
  Outcome(Stop stop) : state_(std::in_place_index<1>, stop) {}            // NOLINT
  // No outcome from a Status: an ok one holds no value and no stop, and must never pass for
  // the program's end. A caller hands on a status that is not ok as `status.stop()`.
  Outcome(Status status) = delete;

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // The value; only when ok (asked otherwise, there is none to give).
  T& value() { return *std::get_if<0>(&state_); }
  const T& value() const { return *std::get_if<0>(&state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // The value, or `fallback` when there is none.
  T value_or(T fallback) const { return ok() ? value() : fallback; }
  // Why there is none; only when not ok.
  Stop stop() const { return *std::get_if<1>(&state_); }
  // Done or stopped, without the value.
  Status status() const { return ok() ? Status() : Status(stop()); }

  // An outcome equals a value when it holds that value.
  template <typename U>
  friend bool operator==(const Outcome& outcome, const U& value) {
    return outcome.ok() && outcome.value() == value;
  }

 private:
  std::variant<T, Stop> state_;
};

}  // namespace twl
