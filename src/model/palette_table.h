// The three palettes as colour tables: the EGA colour value (0..63) of each of the 16 attributes,
// with each palette's name. Every check of a palette number and every text that lists the
// palettes is made from this table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace twl {

// kPalettes[n - 1][a]: the colour value of attribute a in palette n.
constexpr std::array<std::array<std::int16_t, 16>, 3> kPalettes = {{
    {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63},
    {0, 4, 44, 36, 52, 38, 46, 34, 50, 1, 9, 33, 29, 5, 45, 62},
    {0, 60, 12, 20, 17, 6, 24, 53, 15, 52, 38, 37, 48, 9, 58, 62},
}};

// kPaletteNames[n - 1]: the name of palette n; palette 1 is the standard one.
constexpr std::array<std::string_view, kPalettes.size()> kPaletteNames = {
    "Standard IBM", "Rainbow Colors", "New Psychedelic"};

constexpr int kPaletteCount = static_cast<int>(kPalettes.size());

// Whether `number` names a palette (1..3).
constexpr bool IsPaletteNumber(int number) {
  return number >= 1 && number <= kPaletteCount;
}

// The colour values of palette `number`; for a number that names none, the standard palette's.
constexpr const std::array<std::int16_t, 16>& PaletteValues(int number) {
  return kPalettes[static_cast<std::size_t>(IsPaletteNumber(number) ? number - 1 : 0)];
}

// The palette numbers as words, the last joined by `last` ("1, 2 or 3").
std::string PaletteNumbersInWords(std::string_view last);

}  // namespace twl
