// Real numbers as text through std::from_chars and std::to_chars where the standard library has
// them for reals, else through strtod and snprintf.
#include "export/text/real_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace twl::exporter {

namespace {

template <typename Real>
std::optional<Real> ReadReal(std::string_view text, std::size_t& used) {
  if constexpr (requires(const char* p, Real& v) { std::from_chars(p, p, v); }) {
    Real value = 0;
    const auto [stop, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc()) return std::nullopt;
    used = static_cast<std::size_t>(stop - text.data());
    return value;
  } else {
    // from_chars takes no blank, no "+" and no hexadecimal form; strtod would.
    const std::string copy(text);
    const std::size_t digits = copy.rfind('-', 0) == 0 ? 1 : 0;
    if (digits >= copy.size() || std::isspace(static_cast<unsigned char>(copy[digits])) ||
        copy[digits] == '+' || copy[digits] == '-' ||
        (copy.compare(digits, 2, "0x") == 0 || copy.compare(digits, 2, "0X") == 0)) {
      return std::nullopt;
    }
    errno = 0;
    char* stop = nullptr;
    const double value = std::strtod(copy.c_str(), &stop);
    if (stop == copy.c_str() || errno == ERANGE) return std::nullopt;
    used = static_cast<std::size_t>(stop - copy.c_str());
    return value;
  }
}

template <typename Real>
std::string ShortestText(Real value) {
  char text[64];
  if constexpr (requires(char* p, Real v) { std::to_chars(p, p, v, std::chars_format::general); }) {
    const auto [stop, status] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general);
    return status == std::errc() ? std::string(text, stop) : "?";
  } else {
    // The fewest significant digits that read back (nine always do for a float), as %g places
    // them: fixed unless the exponent is below -4 or not below the digits.
    for (int precision = 1; precision <= 9; ++precision) {
      std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
      if (std::strtof(text, nullptr) == value) break;
    }
    return text;
  }
}

}  // namespace

std::optional<double> ReadLeadingReal(std::string_view text, std::size_t& used) {
  return ReadReal<double>(text, used);
}

std::string ShortestRealText(float value) {
  return ShortestText(value);
}

}  // namespace twl::exporter
