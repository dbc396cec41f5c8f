// Putting a palette into force.
#include "core/palettes.h"

#include "platform/failure.h"
#include "platform/numbers.h"

namespace twl {

void ApplyPalette(Program& program, int number) {
  program.PaletteTable = OrThrow(At(kPalettes, number - 1));
  for (int attribute = 0; attribute < 16; ++attribute) {
    program.machine.SetPaletteEntry(attribute,
                                    program.PaletteTable[static_cast<std::size_t>(attribute)]);
  }
}

void RestorePaletteInForce(Program& program) {
  for (int attribute = 0; attribute < 16; ++attribute) {
    program.machine.SetPaletteEntry(attribute,
                                    program.PaletteTable[static_cast<std::size_t>(attribute)]);
  }
}

int PromptAttribute(const Program& program) {
  return program.PaletteNumber == 1 ? 14 : 15;
}

}  // namespace twl
