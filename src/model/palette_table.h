// The three palettes (1 Standard IBM, 2 Rainbow Colors, 3 New Psychedelic) as colour tables: the
// EGA colour value (0..63) of each of the 16 attributes.
#pragma once

#include <array>
#include <cstdint>

namespace twl {

// kPalettes[n - 1][a]: the colour value of attribute a in palette n.
constexpr std::array<std::array<std::int16_t, 16>, 3> kPalettes = {{
    {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63},
    {0, 4, 44, 36, 52, 38, 46, 34, 50, 1, 9, 33, 29, 5, 45, 62},
    {0, 60, 12, 20, 17, 6, 24, 53, 15, 52, 38, 37, 48, 9, 58, 62},
}};

}  // namespace twl
