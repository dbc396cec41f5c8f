// The colour selection: up to 16 attribute codes typed one by one under the colour blocks,
// shown again as blocks in the chosen order and confirmed before the drawing starts.
#include <cstdint>
#include <utility>

#include "core/palettes.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "numbers/numbers.h"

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

Status ShowChoices(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  m.ClearScreen();
  if (const Status s = ShowAttributeBlocks(m, 2); !s) return s;
  if (const Status s = m.SetTextColor(mode.text_attribute(program), 0); !s) return s;
  for (const auto& [row, text] : {std::pair{6, "- INPUT UP TO 16 COLOR CODE NUMBERS FOR EACH"},
                                  std::pair{7, "  COLOR TO BE USED IN THE STRING ART PATTERN..."},
                                  std::pair{8, "  THEY ARE DISPLAYED IN THE ORDER YOU SELECT"},
                                  std::pair{9, "  CODE RANGE IS 0 TO 15 - SEE COLOR BLOCKS ABOVE"},
                                  std::pair{10, "  SELECT CODE NO. HIGHER THAN 15 TO EXIT"}}) {
    if (const Status s = PrintLineAt(m, row, 10, text); !s) return s;
  }
  return {};
}

// Reads codes into ColorList from position 1 until 16 are taken or a code above 15 (stored
// too) ends the list. ColorCount counts the entries as they are read, so it ends one above the
// number of accepted codes.
Status EnterCodes(Program& program) {
  Machine& m = program.machine;
  program.ColorCount = 1;
  while (program.ColorCount <= 16) {
    if (const Status s = PrintAt(m, 12, 10, "  COLOR CODE NO."); !s) return s;
    m.PrintNumber(int{program.ColorCount});
    const Outcome<std::int16_t> typed = InputWholeNumber(m, "= ");
    if (!typed) return typed.stop();
    const std::int16_t code = *typed;
    if (const Status s = PrintAt(m, 12, 30, "     "); !s) return s;
    if (code < 0) {
      m.Beep();
      continue;
    }
    if (const Status s = Store(program.ColorList, program.ColorCount, code); !s) return s;
    if (code > 15) return {};
    const Outcome<std::int16_t> count = CheckedAdd(program.ColorCount, 1);
    if (!count) return count.stop();
    program.ColorCount = *count;
  }
  return {};
}

Status ShowSelection(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  for (const auto& [row, text] :
       {std::pair{14, "    *  THESE ARE YOUR COLOR SELECTIONS  *"},
        std::pair{15, "                           1  1  1  1  1  1  1"},
        std::pair{16, "1  2  3  4  5  6  7  8  9  0  1  2  3  4  5  6"}}) {
    if (const Status s = PrintLineAt(m, row, 17, text); !s) return s;
  }
  // The code that ended the entry stops the row, so exactly the accepted codes are shown.
  for (int position = 1; position <= 16; ++position) {
    const Outcome<std::int16_t> code = At(program.ColorList, position);
    if (!code) return code.stop();
    if (*code > 15) break;
    if (const Status s = ShowColorBlock(m, 17, 13 + 3 * position, *code); !s) return s;
  }
  return m.SetTextColor(mode.text_attribute(program), 0);
}

Next SelectColors(Program& program, const ColorMode& mode) {
  Machine& m = program.machine;
  for (;;) {
    if (const Status s = ShowChoices(program, mode); !s) return s.stop();
    if (const Status s = EnterCodes(program); !s) return s.stop();
    if (const Status s = ShowSelection(program, mode); !s) return s.stop();
    for (;;) {
      if (const Status s = m.SetCursor(19, 10); !s) return s.stop();
      const Outcome<std::string> answered =
          InputAnswer(m, "  IS COLOR CODE SELECTION CORRECT (Y/N - RET) ");
      if (!answered) return answered.stop();
      const std::string& answer = *answered;
      if (answer.size() > 1) m.Beep();
      if (answer == "Y") {
        const Outcome<std::int16_t> count = CheckedSub(program.ColorCount, 1);
        if (!count) return count.stop();
        program.ColorCount = *count;
        return {mode.draw};
      }
      if (answer == "N") break;  // all codes again from entry 1; the numbers stay
      if (const Status s = PrintAt(m, 19, 55, "       "); !s) return s.stop();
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
