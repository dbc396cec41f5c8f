// Real numbers read from and written as text, the same with every standard library: the web
// edition's has std::from_chars and std::to_chars for whole numbers only, and there the C
// library stands in with the same results.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace twl::exporter {

// The real number at the start of `text` as std::from_chars reads it (no blank or "+" before
// it, no hexadecimal), and in `used` how many characters it took; nothing when none stands
// there or it is out of range.
std::optional<double> ReadLeadingReal(std::string_view text, std::size_t& used);

// `value` in the fewest digits that read back as it, in the shorter of fixed and scientific
// form (std::to_chars's general form).
std::string ShortestRealText(float value);

}  // namespace twl::exporter
