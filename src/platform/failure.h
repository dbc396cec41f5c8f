// The thrown forms of a stop, kept only while some callers still unwind with them: a numbered
// failure of the machine (caught by the program's one error handler) and the end of the program
// (caught by RunToEnd). Code that gives back an Outcome or a Status (platform/outcome.h) hands
// its stop to OrThrow where its caller still expects a throw.
#pragma once

#include <utility>

#include "platform/outcome.h"

namespace twl {

// A numbered machine failure (see ErrorCode).
struct Failure {
  int code = 0;
};

// A file that reads as numbers but holds no design (a type no drawing knows).
constexpr int kNotADesignFile = ErrorNumber(ErrorCode::kNotADesignFile);

// The program ends here with this exit status (like switching the machine off).
struct ProgramEnd {
  int status = 0;
};

// Throws `stop` in its thrown form.
[[noreturn]] inline void Throw(Stop stop) {
  if (stop.is_end()) throw ProgramEnd{stop.status()};
  throw Failure{ErrorNumber(stop.code())};
}

// The value of `outcome`, or its stop thrown.
template <typename T>
T OrThrow(Outcome<T> outcome) {
  if (!outcome) Throw(outcome.stop());
  return std::move(*outcome);
}
inline void OrThrow(Status status) {
  if (!status) Throw(status.stop());
}

// A thrown stop caught by `operation` back as a value.
template <typename Operation>
Status Caught(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return Fail(static_cast<ErrorCode>(failure.code));
  } catch (const ProgramEnd& end) {
    return Stop::End(end.status);
  }
  return {};
}

}  // namespace twl
