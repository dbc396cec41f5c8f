// The data table: the numbers of the current design, and the question whether to save them.
#include <array>
#include <string_view>

#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "platform/numbers.h"

namespace twl {

namespace {

const char* DesignTypeName(int design_type) {
  switch (design_type) {
    case kTriangleDesign:
      return "Triangle Rotate Function";
    case kOneLineDesign:
      return "One Line Rotate Function";
    case kTwoLineDesign:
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
    m.SetCursor(15, 35);
    m.PrintText("ERROR ERROR...");
    m.EndProgram();
  }
  m.SetCursor(6, 19);
  m.PrintText(" *  Variables of ");
  m.PrintText(program.DataFileName);
  m.PrintText("  TWL Data File  *");
  m.EndLine();
  m.SetCursor(7, 19);
  m.PrintText("           ");
  m.PrintText(type_name);
  ShowDesignValues(m, program, kValueLabels);
  for (;;) {
    m.SetCursor(15, 60);
    m.PrintText("     ");
    m.SetCursor(15, 19);
    const std::string answer = InputAnswer(m, " Save Data For Pattern to Disk (Y/N - RET) ");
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
