// The palette menu: three palettes to choose from with a letter, shown as colour blocks in the
// chosen palette and confirmed with a typed answer.
#include "core/menu_screen.h"
#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

constexpr MenuLine kMenuLines[] = {
    {7, "  * Palette Selection Menu *"},     {9, " (A) = Standard IBM Palette"},
    {10, " (B) = Rainbow Colors Palette"},   {11, " (C) = New Psychedelic Palette"},
    {12, " (D) = Tints and Shades No.1"},    {13, " (Q) = Quit - Return to Main Menu"},
    {15, "   Select - Press Letter Code ?"},
};

// The digits of the attributes and a block of each visible attribute, under the menu.
Status ShowPaletteBlocks(Program& program) {
  Machine& m = program.machine;
  if (const Status s = m.SetTextColor(PromptAttribute(program), 0); !s) return s;
  if (const Status s = ShowAttributeBlocks(m, 17); !s) return s;
  return m.SetTextColor(PromptAttribute(program), 0);
}

// Puts palette `kNumber` into force, shows it under the menu and asks whether it will do.
template <int kNumber>
Next ChoosePalette(Program& program) {
  Machine& m = program.machine;
  if (const Status s = ApplyPalette(program, kNumber); !s) return s.stop();
  program.PaletteNumber = kNumber;
  if (const Status s = ShowPaletteBlocks(program); !s) return s.stop();
  for (;;) {
    if (const Status s = PrintAt(m, 21, 55, "     "); !s) return s.stop();
    if (const Status s = PrintAt(m, 21, 17, "Is Palette Selection O.K (Y/N - RET) "); !s) {
      return s.stop();
    }
    const Outcome<std::string> answered = InputAnswer(m, "");
    if (!answered) return answered.stop();
    const std::string& answer = *answered;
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
