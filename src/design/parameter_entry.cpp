// The entry of a new design's numbers, one function per design type: the chord lengths, the
// number of rotations and, for triangles, the rotational index, each checked against its range
// and asked again after a beep and an error line.
#include <array>
#include <cstddef>

#include "core/screen_text.h"
#include "core/screens.h"
#include "core/typed_answers.h"
#include "model/pin_table.h"

namespace twl {

namespace {

struct EntryMode {
  DesignKind design_type = DesignKind::kTriangle;
  bool resets_line_length2 = false;
  bool resets_rotation_index = false;
  const char* length_rows[5] = {};  // rows 4..8
  const char* length1_prompt = "";
  bool asks_length2 = false;
  bool asks_rotation_index = false;
  Next (*select_colors)(Program&) = nullptr;
};

const EntryMode kTriangleEntry = {
    DesignKind::kTriangle,
    false,
    false,
    {"- INPUT TWO CORD LINE LENGTHS", "  FOR FIRST LINE SEGMENT THEN FOR",
     "  SECOND LINE OF THE TRIANGLE", "  SUGGEST 100 (INT) TYPICAL VALUE FOR NOW...",
     "  RANGE IS FROM 1 TO 628 (INT)"},
    "  LENGTH LINE NO.1 = ",
    true,
    true,
    SelectTriangleColors,
};

const EntryMode kOneLineEntry = {
    DesignKind::kOneLine,
    true,
    true,
    {"- INPUT SINGLE CORD LINE LENGTH", "  EVERY LINE THEREAFTER IS STARTED",
     "  AT THE END OF THE LINE JUST DRAWN", "  SUGGEST 157 (INT) TYPICAL VALUE FOR NOW...",
     "  RANGE IS FROM 1 TO 628 (INT)"},
    "  LENGTH LINE SEGMENT = ",
    false,
    false,
    SelectOneLineColors,
};

const EntryMode kTwoLineEntry = {
    DesignKind::kTwoLine,
    false,
    true,
    {"- INPUT TWO CORD LINE LENGTHS", "  FOR FIRST LINE SEGMENT THEN FOR",
     "  SECOND LINE SEGEMENT TO BE DRAWN", "  SUGGEST 210 (INT) TYPICAL VALUE FOR NOW...",
     "  RANGE IS FROM 1 TO 628 (INT)"},
    "  LENGTH LINE NO.1 = ",
    true,
    false,
    SelectTwoLineColors,
};

// A length or index of 1 to the pin count.
bool IsPin(int length) {
  return length >= 1 && length <= kPinCount;
}

// The explanation lines stand from column 10.
Status PrintLine(Machine& m, int row, const char* text) {
  return PrintLineAt(m, row, 10, text);
}

// The length screen; false after a length outside 1..628 (the second length is not asked
// then). Each answer is stored before it is checked.
Outcome<bool> EnterLengths(Program& program, const EntryMode& mode) {
  Machine& m = program.machine;
  for (int row = 4; row <= 8; ++row) {
    if (const Status s = PrintLine(m, row, mode.length_rows[row - 4]); !s) return s.stop();
  }
  if (const Status s = m.SetCursor(9, 10); !s) return s.stop();
  const Outcome<std::int16_t> length1 = InputWholeNumber(m, mode.length1_prompt);
  if (!length1) return length1.stop();
  program.LineLength1 = *length1;
  if (!IsPin(program.LineLength1)) return false;
  if (!mode.asks_length2) return true;
  if (const Status s = PrintLine(m, 12, "- SECOND LINE LENGTH STARTS AT END OF"); !s)
    return s.stop();
  if (const Status s = PrintLine(m, 13, "  FIRST LINE SEGMENT..."); !s) return s.stop();
  if (const Status s = m.SetCursor(14, 10); !s) return s.stop();
  const Outcome<std::int16_t> length2 = InputWholeNumber(m, "  LENGTH LINE NO.2 = ");
  if (!length2) return length2.stop();
  program.LineLength2 = *length2;
  return IsPin(program.LineLength2);
}

// A refused answer: a beep, then the error line at row 16, answered with Enter.
Status Refuse(Machine& m, const char* error_line) {
  m.Beep();
  if (const Status s = m.SetCursor(16, 10); !s) return s;
  return InputAndDropNumber(m, error_line);
}

// One value on a screen of its own: four explanation rows from row 4 and the question on row 8,
// asked again after the error line until `ask` (which stores the answer, then checks it) takes it.
template <typename Ask>
Status AskOnItsOwnScreen(Machine& m, const std::array<const char*, 4>& rows, const char* error_line,
                         Ask&& ask) {
  for (;;) {
    m.ClearScreen();
    for (int i = 0; i < 4; ++i) {
      if (const Status s = PrintLine(m, 4 + i, rows[static_cast<std::size_t>(i)]); !s) return s;
    }
    if (const Status s = m.SetCursor(8, 10); !s) return s;
    const Outcome<bool> taken = ask();
    if (!taken) return taken.stop();
    if (*taken) return {};
    if (const Status s = Refuse(m, error_line); !s) return s;
  }
}

Status EnterRotations(Program& program) {
  return AskOnItsOwnScreen(
      program.machine,
      {"- INPUT VALUE FOR NUMBER OF PATTERN ROTATIONS",
       "  THIS IS THE NUMBER OF 360 DEGREE ROTATIONS",
       "  OR FRACTION THEREOF IF VALUE LESS THAN 1.0 USED", "  RANGE IS FROM .001 TO 500 (SP VAR)"},
      "  PATTERN ROTATION INPUT ERROR - TRY AGAIN (RET) ", [&program]() -> Outcome<bool> {
        const Outcome<float> rotations = InputReal(program.machine, "  PATTERN ROTATIONS = ");
        if (!rotations) return rotations.stop();
        program.Rotations = *rotations;
        // Single-precision bounds, so 500 and .001 themselves are accepted.
        return !(program.Rotations > 500.0f || program.Rotations < 0.001f);
      });
}

Status EnterRotationIndex(Program& program) {
  return AskOnItsOwnScreen(
      program.machine,
      {"- INPUT VALUE FOR ROTATIONAL INDEX", "  THIS IS THE NUMBER RIGHT OR LEFT OF THE ",
       "  FIRST TRIANGLE START POINT  + IS CW, - IS CCW (LATER)", "  RANGE IS FROM 1 TO 628 (INT)"},
      "  ROTATIONAL INDEX INPUT ERROR - TRY AGAIN (RET) ", [&program]() -> Outcome<bool> {
        const Outcome<std::int16_t> index =
            InputWholeNumber(program.machine, "  ROTATION INDEX = ");
        if (!index) return index.stop();
        program.RotationIndex = *index;
        return IsPin(program.RotationIndex);
      });
}

Next EnterParameters(Program& program, const EntryMode& mode) {
  Machine& m = program.machine;
  // A wrong length starts the whole function again, resets and both lengths included.
  for (;;) {
    m.ClearScreen();
    program.DataFileName = "NEWTWL.T^W";
    program.DesignType = mode.design_type;
    if (mode.resets_rotation_index) program.RotationIndex = 0;
    if (mode.resets_line_length2) program.LineLength2 = 0;
    const Outcome<bool> entered = EnterLengths(program, mode);
    if (!entered) return entered.stop();
    if (*entered) break;
    if (const Status s = Refuse(m, "  CORD LINE LENGTH INPUT ERROR - TRY AGAIN (RET) "); !s) {
      return s.stop();
    }
  }
  if (const Status s = EnterRotations(program); !s) return s.stop();
  if (mode.asks_rotation_index) {
    if (const Status s = EnterRotationIndex(program); !s) return s.stop();
  }
  return {mode.select_colors};
}

}  // namespace

Next EnterTriangleParameters(Program& program) {
  return EnterParameters(program, kTriangleEntry);
}
Next EnterOneLineParameters(Program& program) {
  return EnterParameters(program, kOneLineEntry);
}
Next EnterTwoLineParameters(Program& program) {
  return EnterParameters(program, kTwoLineEntry);
}

}  // namespace twl
