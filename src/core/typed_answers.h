// Typed answers as every screen takes them: a line read with InputLine after its prompt,
// then taken as a whole number (rounded half to even, code 6 outside 16 bits), as a real, or
// as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/numbers.h"

namespace twl {

inline std::int16_t InputWholeNumber(Machine& m, std::string_view prompt) {
  return OrThrow(ToInt16(OrThrow(ParseTypedNumber(m.InputLine(prompt)))));
}

inline float InputReal(Machine& m, std::string_view prompt) {
  return OrThrow(ToSingle(OrThrow(ParseTypedNumber(m.InputLine(prompt)))));
}

inline std::string InputAnswer(Machine& m, std::string_view prompt) {
  return ParseTypedText(m.InputLine(prompt));
}

// The answer to an error line: read as a number and dropped (the user is expected to press
// Enter).
inline void InputAndDropNumber(Machine& m, std::string_view prompt) {
  OrThrow(ParseTypedNumber(m.InputLine(prompt)).status());
}

}  // namespace twl
