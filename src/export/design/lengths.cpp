// Typed lengths, their printed form and the paper sizes.
#include "export/design/lengths.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "export/text/real_text.h"

namespace twl::exporter {

namespace {

// Converts lengths between typed text and millimetres. ParseLength lowers the case of the text,
// reads the leading number and scales it by its unit, keeping that unit so that FormatLength can
// answer in it through InUnit and UnitName. CheckDiameter takes the optional that ParseLength
// returns, and FindPaper searches a fixed table with the same folding of case.
std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr std::array<PaperSize, 8> kPapers = {{
    {"A4", 210, 297},
    {"A3", 297, 420},
    {"A2", 420, 594},
    {"A1", 594, 841},
    {"A0", 841, 1189},
    {"Letter", 215.9, 279.4},
    {"Legal", 215.9, 355.6},
    {"Tabloid", 279.4, 431.8},
}};

}  // namespace

std::optional<Length> ParseLength(std::string_view text) {
  const std::string lower = Lower(text);
  std::size_t used = 0;
  // used receives the length of the number: "19.5in" reads 19.5 with used at 4, which leaves "in".
  const std::optional<double> read = ReadLeadingReal(lower, used);
  if (!read || used == 0 || !std::isfinite(*read)) return std::nullopt;
  const double value = *read;
  // The view points into lower, so lower must stay a named local while unit is in use.
  std::string_view unit = std::string_view(lower).substr(used);
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  if (unit.empty() || unit == "mm") return Length{value, LengthUnit::kMillimetre};
  if (unit == "cm") return Length{value * 10, LengthUnit::kCentimetre};
  if (unit == "m") return Length{value * 1000, LengthUnit::kMetre};
  // "20in" becomes 20 * 25.4 = 508 mm.
  if (unit == "in") return Length{value * kMillimetresPerInch, LengthUnit::kInch};
  if (unit == "yd") return Length{value * kMillimetresPerYard, LengthUnit::kYard};
  return std::nullopt;
}

std::string_view UnitName(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::kMillimetre:
      return "mm";
    case LengthUnit::kCentimetre:
      return "cm";
    case LengthUnit::kMetre:
      return "m";
    case LengthUnit::kInch:
      return "in";
    case LengthUnit::kYard:
      return "yd";
  }
  return "mm";
}

double InUnit(double mm, LengthUnit unit) {
  switch (unit) {
    case LengthUnit::kMillimetre:
      return mm;
    case LengthUnit::kCentimetre:
      return mm / 10;
    case LengthUnit::kMetre:
      return mm / 1000;
    case LengthUnit::kInch:
      return mm / kMillimetresPerInch;
    case LengthUnit::kYard:
      return mm / kMillimetresPerYard;
  }
  return mm;
}

std::string FormatLength(double mm, LengthUnit unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", InUnit(mm, unit));
  std::string number = text;
  // "500.00" reads better as "500", "2.50" as "2.5".
  while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.')) {
    // Dropping the point ends the trimming, so the zeros of "500" itself stay.
    const bool point = number.back() == '.';
    number.pop_back();
    if (point) break;
  }
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  if (number == "-0") number = "0";
  return number + " " + std::string(UnitName(unit));
}

std::optional<PaperSize> FindPaper(std::string_view name) {
  const std::string lower = Lower(name);
  for (const PaperSize& paper : kPapers) {
    if (Lower(paper.name) == lower) return paper;
  }
  return std::nullopt;
}

Done CheckDiameter(const std::optional<Length>& diameter) {
  // No diameter stands in as 1 mm, which passes the range below; exactly 100000 mm still passes,
  // while zero and negative lengths fail.
  const double mm = diameter ? diameter->mm : 1;
  if (mm > 0 && mm <= 100000) return {};
  return Failed(mm > 0 ? "a circle of more than 100 m is beyond any board"
                       : "the diameter must be a positive length");
}

}  // namespace twl::exporter
