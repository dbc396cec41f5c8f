// The checked 16-bit arithmetic, the printed number forms and the typed number forms.
#include "numbers/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace twl {

Outcome<std::int16_t> ToInt16(Real value) {
  // NaN is refused first because both range comparisons below are false for it, and it would reach
  // the cast.
  if (std::isnan(value)) return Fail(ErrorCode::kOverflow);
  const Real rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  // The limits apply to the rounded value: 32767.4 passes as 32767, while 32767.5 rounds to 32768
  // and fails.
  if (rounded < -32768.0L || rounded > 32767.0L) return Fail(ErrorCode::kOverflow);
  return static_cast<std::int16_t>(rounded);
}

Outcome<float> ToSingle(Real value) {
  if (std::isnan(value)) return Fail(ErrorCode::kOverflow);
  const float single = static_cast<float>(value);
  // Both an infinite input and one too large for single precision show up as infinity here; one
  // too small passes as 0.
  if (std::isinf(single)) return Fail(ErrorCode::kOverflow);
  return single;
}

namespace {
Outcome<std::int16_t> CheckedRange(long result) {
  if (result < -32768 || result > 32767) return Fail(ErrorCode::kOverflow);
  return static_cast<std::int16_t>(result);
}
}  // namespace

Outcome<std::int16_t> CheckedAdd(int a, int b) {
  return CheckedRange(static_cast<long>(a) + b);
}
Outcome<std::int16_t> CheckedSub(int a, int b) {
  return CheckedRange(static_cast<long>(a) - b);
}
Outcome<std::int16_t> CheckedMul(int a, int b) {
  // Two 16-bit operands multiply to at most 1073741824, which fits even a 32-bit long, so the
  // range test sees the true product.
  return CheckedRange(static_cast<long>(a) * b);
}

Outcome<Real> Divide(Real a, Real b) {
  // Only a zero divisor fails; the quotient's size is not checked here.
  if (b == 0) return Fail(ErrorCode::kDivisionByZero);
  return a / b;
}

std::string FormatInteger(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  // A number that is not negative keeps a blank in the sign's place: 5 gives " 5 " and -5 gives
  // "-5 ".
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string FormatNumber(float value) {
  if (value == 0.0f || std::isnan(value)) return " 0 ";
  const std::string sign = value < 0 ? "-" : " ";
  // Seven significant digits and the decimal exponent of the first one.
  char buffer[32];
  // The rounding to seven digits happens here, so the digits and the exponent read back below
  // already agree with each other.
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int significant = static_cast<int>(digits.size());

  const int before_point = exponent + 1;
  // The places a plain form needs after the point: 1.25 needs 2, and .05 (exponent -2, one digit)
  // needs 2 - 1 + 1 = 2.
  const int after_point =
      exponent >= 0 ? std::max(0, significant - before_point) : -exponent - 1 + significant;
  std::string body;
  // More than seven places on either side switches to the exponent form: 9999999 stays plain but
  // 10000000 gives "1E+7", and .0000001 stays plain but .00000015 gives "1.5E-7".
  if (before_point > 7 || after_point > 7) {
    body = digits.substr(0, 1);
    if (significant > 1) body += "." + digits.substr(1);
    body += exponent < 0 ? "E-" : "E+";
    body += std::to_string(std::abs(exponent));
  } else if (exponent >= 0) {
    body = digits.substr(0, std::min(significant, before_point));
    // Puts back the trailing zeros stripped above: 1200 has the digits "12" and four places before
    // the point, so two zeros follow.
    if (significant < before_point) body += std::string(before_point - significant, '0');
    if (significant > before_point) body += "." + digits.substr(before_point);
  } else {
    // No zero is written before the point: .05 has exponent -2, so one zero and then the 5 follow
    // it.
    body = "." + std::string(-exponent - 1, '0') + digits;
  }
  return sign + body + " ";
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the decimal number at the start of `text` (no blanks skipped); `used` gets its length.
Real ReadDecimal(std::string_view text, std::size_t& used) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string mantissa;
  while (i < text.size() && IsDigit(text[i])) mantissa += text[i++];
  if (i < text.size() && text[i] == '.') {
    mantissa += text[i++];
    while (i < text.size() && IsDigit(text[i])) mantissa += text[i++];
  }
  // A sign or a point alone is no number, so the sign already passed is given back by a length of
  // 0.
  if (mantissa.empty() || mantissa == ".") {
    used = 0;
    return 0;
  }
  std::string exponent;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    // The exponent is read ahead with `j`, and `i` moves only once a digit is found, so "2E+"
    // reads as 2 with a length of 1.
    std::size_t j = i + 1;
    std::string candidate;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) candidate += text[j++];
    const std::size_t digits_start = j;
    while (j < text.size() && IsDigit(text[j])) candidate += text[j++];
    if (j > digits_start) {
      exponent = candidate;
      i = j;
    }
  }
  used = i;
  // Huge exponents are clamped so the conversion gives infinity or zero, never undefined.
  long exp_value = 0;
  if (!exponent.empty()) {
    const std::string digits =
        exponent[0] == '+' || exponent[0] == '-' ? exponent.substr(1) : exponent;
    for (char c : digits) {
      // Clamping at each digit, not after the loop, keeps the running value small however many
      // digits are typed.
      exp_value = std::min(exp_value * 10 + (c - '0'), 100000L);
    }
    if (exponent[0] == '-') exp_value = -exp_value;
  }
  const std::string literal = mantissa + "e" + std::to_string(exp_value);
  const Real value = std::strtold(literal.c_str(), nullptr);
  // The mantissa was gathered without its sign, so the sign is applied here.
  return negative ? -value : value;
}

Outcome<Real> ReadBased(std::string_view text, int base) {
  unsigned long value = 0;
  bool any = false;
  for (char c : text) {
    int digit = -1;
    if (IsDigit(c))
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    // The first character that is no digit of the base ends the number: "19" in base 8 reads as 1.
    if (digit < 0 || digit >= base) break;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Testing after each digit stops the value before it can wrap, however long the text; leading
    // zeros do no harm.
    if (value > 0xFFFF) return Fail(ErrorCode::kOverflow);
    any = true;
  }
  if (!any) return Real{0};
  // The upper half of the 16-bit range stands for negative numbers: FFFF in base 16 is 65535 -
  // 65536 = -1, and 8000 is -32768.
  return value > 0x7FFF ? static_cast<Real>(static_cast<long>(value) - 0x10000)
                        : static_cast<Real>(value);
}

}  // namespace

Real ParseDecimalPrefix(std::string_view field) {
  std::size_t used = 0;
  // The length is dropped, so "12abc" gives 12 without a sign of the rest; a field that is empty
  // or starts with a blank gives 0.
  return ReadDecimal(field, used);
}

// Stricter than ParseDecimalPrefix: a sign, a blank or an exponent anywhere refuses the whole
// text, while "5." and ".5" pass. `value` is left untouched on a refusal.
bool ParsePlainDecimal(std::string_view text, double& value) {
  std::size_t digits = 0;
  std::size_t points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  if (digits == 0 || points > 1) return false;
  value = std::strtod(std::string(text).c_str(), nullptr);
  return true;
}

// Skips leading blanks, then lets an '&' choose the base. Only the based forms can fail, when they
// pass 16 bits; a decimal is returned without a range check, and text after the number is ignored.
Outcome<Real> ParseTypedNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  std::string_view rest = line.substr(i);
  if (!rest.empty() && rest[0] == '&') {
    if (rest.size() >= 2) {
      switch (rest[1]) {
        case 'H':
        case 'h':
          return ReadBased(rest.substr(2), 16);
        case 'O':
        case 'o':
        case 'Q':
        case 'q':
          return ReadBased(rest.substr(2), 8);
        case 'B':
        case 'b':
          return ReadBased(rest.substr(2), 2);
        default:
          break;
      }
    }
    // With no base letter after it, '&' means octal: "&17" gives 15, and "&" alone gives 0.
    return ReadBased(rest.substr(1), 8);
  }
  std::size_t used = 0;
  return ReadDecimal(rest, used);
}

std::string ParseTypedText(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  std::string_view rest = line.substr(i);
  if (!rest.empty() && rest[0] == '"') {
    // Inside quotes commas and blanks are kept, and anything after the closing quote is dropped;
    // with no closing quote the text runs to the end of the line.
    const std::size_t close = rest.find('"', 1);
    return std::string(
        rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  // Unquoted text ends at the first comma, and blanks before that comma stay in it.
  return std::string(rest.substr(0, rest.find(',')));
}

}  // namespace twl
