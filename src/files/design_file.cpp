// Writing and reading design files, and loading a read design into the design state.
#include "files/design_file.h"

#include <string>

#include "platform/numbers.h"

namespace twl {

namespace {

constexpr int kEntries = 22;
constexpr int kEndOfFileMark = 26;
constexpr std::size_t kMaxFieldLength = 255;

// Reads the next number of the open input file, as a typed-in list of numbers is read: a field
// runs up to a blank, comma, carriage return or end-of-file mark; tabs and line feeds inside it
// do not count; the separator after it is taken with it.
Real ReadDesignNumber(Machine& m) {
  while (m.PeekFileChar() == ' ') m.ReadFileChar();
  const int first = m.PeekFileChar();
  if (first < 0 || first == kEndOfFileMark) throw Failure{62};

  std::string field;
  for (;;) {
    const int c = m.PeekFileChar();
    if (c < 0 || c == ' ' || c == ',' || c == '\r' || c == kEndOfFileMark) break;
    if (field.size() >= kMaxFieldLength) break;  // the rest of the run is the next number
    m.ReadFileChar();
    if (c != '\t' && c != '\n') field += static_cast<char>(c);
  }

  for (int c = m.PeekFileChar(); c == ' ' || c == '\t' || c == '\n'; c = m.PeekFileChar()) {
    m.ReadFileChar();
  }
  if (m.PeekFileChar() == ',') {
    m.ReadFileChar();
  } else if (m.PeekFileChar() == '\r') {
    m.ReadFileChar();
    if (m.PeekFileChar() == '\n') m.ReadFileChar();
  }
  return ParseDecimalPrefix(field);
}

}  // namespace

void WriteDesignFile(Machine& machine, std::string_view name, const DesignNumbers& record) {
  machine.OpenForOutput(name);
  for (int entry = 1; entry <= kEntries; ++entry) {
    machine.WriteFileText(FormatNumber(At(record, entry)) + "\r\n");
  }
  machine.CloseFile();
}

void WriteDesignFile(Program& program, std::string_view name) {
  WriteDesignFile(program.machine, name, program.DesignRecord);
}

void ReadDesignFile(Machine& machine, std::string_view name, DesignNumbers& record) {
  machine.OpenForInput(name);
  for (int entry = 1; entry <= kEntries; ++entry) {
    // A number beyond the range of a real is an overflow here, so that no infinity ever
    // reaches a drawing.
    At(record, entry) = ToSingle(ReadDesignNumber(machine));
  }
  machine.CloseFile();
}

void LoadDesign(Program& program) {
  const DesignNumbers& record = program.DesignRecord;
  program.DesignType = ToInt16(At(record, 1));
  program.LineLength1 = ToInt16(At(record, 2));
  program.LineLength2 = ToInt16(At(record, 3));
  program.Rotations = At(record, 4);
  program.RotationIndex = ToInt16(At(record, 5));
  program.ColorCount = ToInt16(At(record, 6));
  for (int position = 1; position <= 16; ++position) {
    At(program.ColorList, position) = ToInt16(At(record, position + 6));
  }
}

}  // namespace twl
