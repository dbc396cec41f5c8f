// The palette menu: three palettes to choose from with a letter, shown as colour blocks in the
// chosen palette and confirmed with a typed answer.
#include "core/menu_screen.h"
#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr MenuLine kMenuLines[] = {
    {7, "  * Palette Selection Menu *"},     {9, " (A) = Standard IBM Palette"},
    {10, " (B) = Rainbow Colors Palette"},   {11, " (C) = New Psychedelic Palette"},
    {12, " (D) = Tints and Shades No.1"},    {13, " (Q) = Quit - Return to Main Menu"},
    {15, "   Select - Press Letter Code ?"},
};

// The digits of the attributes and a block of each visible attribute, under the menu.
void ShowPaletteBlocks(Program& program) {
  Machine& m = program.machine;
  m.SetTextColor(PromptAttribute(program), 0);
  ShowAttributeBlocks(m, 17);
  m.SetTextColor(PromptAttribute(program), 0);
}

// Puts palette `kNumber` into force, shows it under the menu and asks whether it will do.
template <int kNumber>
Next ChoosePalette(Program& program) {
  Machine& m = program.machine;
  ApplyPalette(program, kNumber);
  program.PaletteNumber = kNumber;
  ShowPaletteBlocks(program);
  for (;;) {
    PrintAt(m, 21, 55, "     ");
    PrintAt(m, 21, 17, "Is Palette Selection O.K (Y/N - RET) ");
    const std::string answer = InputAnswer(m, "");
    if (answer.size() > 1) m.Beep();
    if (answer == "Y") return {ShowMainMenu};
    if (answer == "N") return {ShowPaletteMenu};  // the new palette stays in force
  }
}

// "D" names no palette: it gets the answer of an unlisted key. "M" leaves like "Q".
constexpr MenuEntry kMenuKeys[] = {
    {'A', ChoosePalette<1>}, {'B', ChoosePalette<2>}, {'C', ChoosePalette<3>},
    {'Q', ShowMainMenu},     {'M', ShowMainMenu},
};

}  // namespace

Next ShowPaletteMenu(Program& program) {
  return RunMenu(program, 25, kMenuLines, kMenuKeys);
}

}  // namespace twl
