// Putting a palette into force.
#include "core/palettes.h"

#include "numbers/numbers.h"

namespace twl {

Status ApplyPalette(Program& program, int number) {
  // Palette 1 is index 0. A failed lookup returns before PaletteTable changes, so the palette in
  // force stays.
  const Outcome<std::array<std::int16_t, 16>> palette = At(kPalettes, number - 1);
  if (!palette) return palette.stop();
  program.PaletteTable = *palette;
  return RestorePaletteInForce(program);
}

Status RestorePaletteInForce(Program& program) {
  for (int attribute = 0; attribute < 16; ++attribute) {
    const Status written = program.machine.SetPaletteEntry(
        attribute, program.PaletteTable[static_cast<std::size_t>(attribute)]);
    // The first failure ends the loop: if attribute 5 fails, 0..4 are already written and 6..15
    // are not tried.
    if (!written) return written;
  }
  return {};
}

int PromptAttribute(const Program& program) {
  return program.PaletteNumber == 1 ? 14 : 15;
}

}  // namespace twl
