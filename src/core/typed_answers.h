// Typed answers as every screen takes them: a line read with InputLine after its prompt,
// then taken as a whole number (rounded half to even, code 6 outside 16 bits), as a real, or
// as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/numbers.h"
#include "platform/machine/machine.h"

namespace twl {

inline Outcome<std::int16_t> InputWholeNumber(Machine& m, std::string_view prompt) {
  const Outcome<std::string> line = m.InputLine(prompt, WaitKind::kNumber);
  if (!line) return line.stop();
  const Outcome<Real> number = ParseTypedNumber(*line);
  if (!number) return number.stop();
  return ToInt16(*number);
}

inline Outcome<float> InputReal(Machine& m, std::string_view prompt) {
  const Outcome<std::string> line = m.InputLine(prompt, WaitKind::kNumber);
  if (!line) return line.stop();
  const Outcome<Real> number = ParseTypedNumber(*line);
  if (!number) return number.stop();
  return ToSingle(*number);
}

inline Outcome<std::string> InputAnswer(Machine& m, std::string_view prompt) {
  const Outcome<std::string> line = m.InputLine(prompt);
  if (!line) return line.stop();
  return ParseTypedText(*line);
}

// The answer to an error line: read as a number and dropped (the user is expected to press
// Enter).
inline Status InputAndDropNumber(Machine& m, std::string_view prompt) {
  const Outcome<std::string> line = m.InputLine(prompt, WaitKind::kNumber);
  if (!line) return line.stop();
  return ParseTypedNumber(*line).status();
}

}  // namespace twl
