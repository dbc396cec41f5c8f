// Numbers as the original machine kept them: whole numbers are 16-bit and every store into one
// is checked (halves go to the even neighbour, out of range is code 6); reals are single
// precision, computed in extended precision; division by zero is code 11 and an array read
// outside its declared bounds is code 9. Each check gives its failure back as a value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/outcome.h"

namespace twl {

using Real = long double;

// Rounds to the nearest whole number, a half to the even neighbour, and checks the 16-bit range.
Outcome<std::int16_t> ToInt16(Real value);
// Rounds to single precision; a value too large for it (or not a number) is an overflow, code 6.
Outcome<float> ToSingle(Real value);
// Sums, differences and products of whole numbers, checked against the 16-bit range.
Outcome<std::int16_t> CheckedAdd(int a, int b);
Outcome<std::int16_t> CheckedSub(int a, int b);
Outcome<std::int16_t> CheckedMul(int a, int b);
// a / b, failing with code 11 when b is zero.
Outcome<Real> Divide(Real a, Real b);

// Whether `index` is inside the bounds 0..N-1 of `array`.
template <typename T, std::size_t N>
constexpr bool InBounds(const std::array<T, N>& /*array*/, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N;
}
// Element `index` of an array declared with bounds 0..N-1; other indices fail with code 9.
template <typename T, std::size_t N>
Outcome<T> At(const std::array<T, N>& array, int index) {
  if (!InBounds(array, index)) return Fail(ErrorCode::kSubscript);
  return array[static_cast<std::size_t>(index)];
}
// Stores `value` as element `index`; other indices fail with code 9 and store nothing.
template <typename T, std::size_t N, typename V>
Status Store(std::array<T, N>& array, int index, V value) {
  if (!InBounds(array, index)) return Fail(ErrorCode::kSubscript);
  array[static_cast<std::size_t>(index)] = static_cast<T>(value);
  return {};
}

// The printed form of a real: a blank or "-", up to 7 significant digits (".5", "1E+7"), then a
// blank. This is also the form of a number in a design file.
std::string FormatNumber(float value);
// The printed form of a whole number: a blank or "-", the digits, a blank.
std::string FormatInteger(int value);

// The value of a typed number: leading blanks, then a sign, digits, a point, an exponent, or
// "&H", "&O", "&Q", "&B", "&" with digits of that base; reading stops at the first other
// character and a line that does not begin with a number is 0. A based number is 16 bits
// (&HFFFF is -1); more than 16 bits is an overflow, code 6.
Outcome<Real> ParseTypedNumber(std::string_view line);
// The value of a typed line taken as text: leading blanks skipped, up to the first comma, or a
// quoted text up to its closing quote; trailing blanks stay.
std::string ParseTypedText(std::string_view line);
// The longest leading decimal number of `field` (sign, digits, point, exponent); 0 when none.
Real ParseDecimalPrefix(std::string_view field);
// A plain decimal number as a setting takes it ("2", "0.5", ".25", "3."): digits with at most
// one point, nothing else (no sign, blank, exponent, other base, infinity). False when `text`
// is not of that form.
bool ParsePlainDecimal(std::string_view text, double& value);

}  // namespace twl
