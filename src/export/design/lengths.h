// Physical lengths as people type them ("500mm", "50cm", "20in"), and the paper sizes pages are
// printed on. Everything inside works in millimetres; a length keeps the unit it was given in
// so that lists can answer in the same unit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/result.h"

namespace twl::exporter {

enum class LengthUnit { kMillimetre, kCentimetre, kMetre, kInch, kYard };

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerYard = 914.4;
constexpr double kPointsPerMillimetre = 72.0 / kMillimetresPerInch;

struct Length {
  double mm = 0;
  LengthUnit unit = LengthUnit::kMillimetre;
};

// "500mm", "50 cm", "1.2m", "20in", "19.5in", "500yd" (thread on a spool), or a bare number
// (millimetres). Nothing when the text
// is not a finite number followed by one of the units.
std::optional<Length> ParseLength(std::string_view text);

// The unit's short name ("mm", "cm", "m", "in", "yd") and a length in it.
std::string_view UnitName(LengthUnit unit);
double InUnit(double mm, LengthUnit unit);
// "500 mm", "19.69 in": the length in `unit` with at most two decimals, trailing zeros dropped.
std::string FormatLength(double mm, LengthUnit unit);

// Whether a list, a player or the pins can be measured on a circle of `diameter` (none given
// counts as fine: the command line asks for one), or why not.
Done CheckDiameter(const std::optional<Length>& diameter);

// A sheet of paper, portrait.
struct PaperSize {
  std::string_view name;
  double width_mm = 0;
  double height_mm = 0;
};

// A4, A3, A2, A1, A0, Letter, Legal, Tabloid (any case); nothing for other names.
std::optional<PaperSize> FindPaper(std::string_view name);

}  // namespace twl::exporter
