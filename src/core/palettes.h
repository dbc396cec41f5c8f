// The three palettes (1 Standard IBM, 2 Rainbow Colors, 3 New Psychedelic), putting one into
// force, and the text attribute of prompts that follows the palette.
#pragma once

#include <array>
#include <cstdint>

#include "core/program.h"

namespace twl {

// kPalettes[n - 1][a]: the colour value of attribute a in palette n.
constexpr std::array<std::array<std::int16_t, 16>, 3> kPalettes = {{
    {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63},
    {0, 4, 44, 36, 52, 38, 46, 34, 50, 1, 9, 33, 29, 5, 45, 62},
    {0, 60, 12, 20, 17, 6, 24, 53, 15, 52, 38, 37, 48, 9, 58, 62},
}};

// Fills PaletteTable with palette `number` (1..3) and writes all 16 palette entries from it.
// PaletteNumber is left to the caller.
void ApplyPalette(Program& program, int number);

// Writes PaletteTable, the palette in force, back into all 16 palette entries: after a colour
// rotation that was cut short, the screen shows the palette's own colours again.
void RestorePaletteInForce(Program& program);

// The attribute of prompts: 14 with palette 1, otherwise 15.
int PromptAttribute(const Program& program);

}  // namespace twl
