// The colour selection: up to 16 attribute codes typed one by one under the colour blocks,
// shown again as blocks in the chosen order and confirmed before the drawing starts.
#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"

namespace twl {

namespace {

struct ColorMode {
  // The text colour of the instructions and questions.
  int (*text_attribute)(const Program&) = nullptr;
  Next (*draw)(Program&) = nullptr;
};

int TriangleTextAttribute(const Program&) {
  return 14;
}

void ShowChoices(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  m.ClearScreen();
  ShowAttributeBlocks(m, 2);
  m.SetTextColor(mode.text_attribute(program), 0);
  PrintLineAt(m, 6, 10, "- INPUT UP TO 16 COLOR CODE NUMBERS FOR EACH");
  PrintLineAt(m, 7, 10, "  COLOR TO BE USED IN THE STRING ART PATTERN...");
  PrintLineAt(m, 8, 10, "  THEY ARE DISPLAYED IN THE ORDER YOU SELECT");
  PrintLineAt(m, 9, 10, "  CODE RANGE IS 0 TO 15 - SEE COLOR BLOCKS ABOVE");
  PrintLineAt(m, 10, 10, "  SELECT CODE NO. HIGHER THAN 15 TO EXIT");
}

// Reads codes into ColorList from position 1 until 16 are taken or a code above 15 (stored
// too) ends the list. ColorCount counts the entries as they are read, so it ends one above the
// number of accepted codes.
void EnterCodes(Program& program) {
  Machine& m = program.machine;
  program.ColorCount = 1;
  while (program.ColorCount <= 16) {
    PrintAt(m, 12, 10, "  COLOR CODE NO.");
    m.PrintNumber(int{program.ColorCount});
    const std::int16_t code = InputWholeNumber(m, "= ");
    PrintAt(m, 12, 30, "     ");
    if (code < 0) {
      m.Beep();
      continue;
    }
    OrThrow(Store(program.ColorList, program.ColorCount, code));
    if (code > 15) return;
    program.ColorCount = OrThrow(CheckedAdd(program.ColorCount, 1));
  }
}

void ShowSelection(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  PrintLineAt(m, 14, 17, "    *  THESE ARE YOUR COLOR SELECTIONS  *");
  PrintLineAt(m, 15, 17, "                           1  1  1  1  1  1  1");
  PrintLineAt(m, 16, 17, "1  2  3  4  5  6  7  8  9  0  1  2  3  4  5  6");
  // The code that ended the entry stops the row, so exactly the accepted codes are shown.
  for (int position = 1; position <= 16; ++position) {
    const int code = OrThrow(At(program.ColorList, position));
    if (code > 15) break;
    ShowColorBlock(m, 17, 13 + 3 * position, code);
  }
  m.SetTextColor(mode.text_attribute(program), 0);
}

Next SelectColors(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  for (;;) {
    ShowChoices(program, mode);
    EnterCodes(program);
    ShowSelection(program, mode);
    for (;;) {
      m.SetCursor(19, 10);
      const std::string answer = InputAnswer(m, "  IS COLOR CODE SELECTION CORRECT (Y/N - RET) ");
      if (answer.size() > 1) m.Beep();
      if (answer == "Y") {
        program.ColorCount = OrThrow(CheckedSub(program.ColorCount, 1));
        return {mode.draw};
      }
      if (answer == "N") break;  // all codes again from entry 1; the numbers stay
      PrintAt(m, 19, 55, "       ");
    }
  }
}

}  // namespace

Next SelectTriangleColors(Program& program) {
  return SelectColors(program, {TriangleTextAttribute, DrawTriangleDesign});
}
Next SelectOneLineColors(Program& program) {
  return SelectColors(program, {PromptAttribute, DrawOneLineDesign});
}
Next SelectTwoLineColors(Program& program) {
  return SelectColors(program, {PromptAttribute, DrawTwoLineDesign});
}

}  // namespace twl
