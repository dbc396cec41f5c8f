// The palettes' numbers in words.
#include "model/palette_table.h"

namespace twl {

std::string PaletteNumbersInWords(std::string_view last) {
  std::string words;
  for (int number = 1; number <= kPaletteCount; ++number) {
    // Nothing goes before the first number, and `last` gets its blanks here, so a caller passes
    // the bare word.
    if (number > 1) words += number == kPaletteCount ? " " + std::string(last) + " " : ", ";
    words += std::to_string(number);
  }
  return words;
}

}  // namespace twl
