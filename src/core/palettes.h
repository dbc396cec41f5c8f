// Putting one of the three palettes (model/palette_table.h) into force, and the text attribute
// of prompts that follows the palette.
#pragma once

#include "core/program.h"
#include "model/palette_table.h"

namespace twl {

// Fills PaletteTable with palette `number` (1..3) and writes all 16 palette entries from it.
// PaletteNumber is left to the caller.
Status ApplyPalette(Program& program, int number);

// Writes PaletteTable, the palette in force, back into all 16 palette entries: after a colour
// rotation that was cut short, the screen shows the palette's own colours again.
Status RestorePaletteInForce(Program& program);

// The attribute of prompts: 14 with palette 1, otherwise 15.
int PromptAttribute(const Program& program);

}  // namespace twl
