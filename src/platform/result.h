// What an operation told in words gives back: its value, or the message that says why there is
// none. This is the one way a failure with a message travels (reading a command line, a design,
// an option, writing a file); numbered machine failures travel as Status and Outcome
// (outcome.h). Nothing is thrown, and a result cannot be dropped unread.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace twl {

// Why an operation failed, in words a person reads ("cannot write out.png: disk full").
class Failure {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A failure with `message`, as a value to return.
inline Failure Failed(std::string message) {
  return Failure(std::move(message));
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
  Result(Failure failure) : failed_(true), message_(failure.message()) {}  // NOLINT

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Why it failed; only when not ok.
  const std::string& message() const { return message_; }
  Failure failure() const { return Failure(message_); }

 private:
  bool failed_ = false;
  std::string message_;
};

using Done = Result<void>;

}  // namespace twl
