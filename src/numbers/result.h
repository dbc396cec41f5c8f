// What an operation told in words gives back: its value, or the message that says why there is
// none. This is the one way a failure with a message travels (reading a command line, a design,
// an option, writing a file); numbered machine failures travel as Status and Outcome
// (outcome.h). Nothing is thrown, and a result cannot be dropped unread.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace twl {

// Why an operation failed, in words a person reads ("disk full"), and, where it matters, what
// it is about (a file's or a design's name), which a command line puts before the message.
class Failure {
 public:
  explicit Failure(std::string message, std::string about = "")
      : message_(std::move(message)), about_(std::move(about)) {}
  const std::string& message() const { return message_; }
  const std::string& about() const { return about_; }

 private:
  std::string message_;
  std::string about_;
};

// A failure with `message`, as a value to return.
inline Failure Failed(std::string message) {
  return Failure(std::move(message));
}

// A failure with `message` about `about` (a file's or a design's name; "" for none).
inline Failure FailedAbout(std::string about, std::string message) {
  return Failure(std::move(message), std::move(about));
}

// A value of type T, or the failure that left none.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // The value; only when ok.
  T& value() { return *std::get_if<0>(&state_); }
  const T& value() const { return *std::get_if<0>(&state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // The value, or `fallback` when there is none.
  T value_or(T fallback) const { return ok() ? value() : fallback; }
  // Why there is none; only when not ok.
  const std::string& message() const { return std::get_if<1>(&state_)->message(); }
  Failure failure() const { return *std::get_if<1>(&state_); }

 private:
  std::variant<T, Failure> state_;
};

// Done, or the failure that stopped it.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT

  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }
  // Why it failed; only when not ok.
  const std::string& message() const { return failure_->message(); }
  Failure failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

using Done = Result<void>;

}  // namespace twl
