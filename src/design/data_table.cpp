// The data table: the numbers of the current design, and the question whether to save them.
#include <array>
#include <string_view>

#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

const char* DesignTypeName(DesignKind design_type) {
  switch (design_type) {
    case DesignKind::kTriangle:
      return "Triangle Rotate Function";
    case DesignKind::kOneLine:
      return "One Line Rotate Function";
    case DesignKind::kTwoLine:
      return "Two Line Rotate Function";
    default:
      return nullptr;
  }
}

// Labels of 34 characters at column 22, so that every value begins in column 56.
constexpr std::array<std::string_view, 5> kValueLabels = {
    " Line No.1 Length --------------- ", " Line No.2 Length --------------- ",
    " Total No. Rotations ------------ ", " Rotational Index --------------- ",
    " Number of Colors --------------- ",
};

}  // namespace

Next ShowDataTable(Program& program) {
  Machine& m = program.machine;
  m.ClearScreen();
  const char* type_name = DesignTypeName(program.DesignType);
  if (type_name == nullptr) {
    if (const Status shown = PrintAt(m, 15, 35, "ERROR ERROR..."); !shown) return shown.stop();
    return m.EndProgram();
  }
  if (const Status s = PrintAt(m, 6, 19, " *  Variables of "); !s) return s.stop();
  m.PrintText(program.DataFileName);
  m.PrintText("  TWL Data File  *");
  m.EndLine();
  if (const Status s = PrintAt(m, 7, 19, "           "); !s) return s.stop();
  m.PrintText(type_name);
  if (const Status s = ShowDesignValues(m, program, kValueLabels); !s) return s.stop();
  for (;;) {
    if (const Status s = PrintAt(m, 15, 60, "     "); !s) return s.stop();
    if (const Status s = m.SetCursor(15, 19); !s) return s.stop();
    const Outcome<std::string> answered =
        InputAnswer(m, " Save Data For Pattern to Disk (Y/N - RET) ");
    if (!answered) return answered.stop();
    const std::string& answer = *answered;
    if (answer.size() > 1) {
      m.Beep();
      continue;
    }
    // The save dialogue begins with the table still on the screen.
    if (answer == "Y") return {SaveDialogue};
    if (answer == "N") return {ShowMainMenu};
  }
}

}  // namespace twl
