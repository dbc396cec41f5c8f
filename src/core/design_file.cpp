// Writing and reading design files through the machine, and loading a read design into the
// design state.
#include "core/design_file.h"

#include "platform/failure.h"
#include "platform/numbers.h"

namespace twl {

namespace {

// The characters of the open input file, taken only as the numbers need them: what follows
// the 22nd number is never read, however long the file.
class FileReader {
 public:
  explicit FileReader(Machine& machine)
      : machine_(machine), line_feed_ends_lines_(!machine.FileHolds('\r', kLineEndScanBytes)) {}
  int Peek() const { return LineEndAsRead(machine_.PeekFileChar(), line_feed_ends_lines_); }
  int Read() { return LineEndAsRead(machine_.ReadFileChar(), line_feed_ends_lines_); }

 private:
  Machine& machine_;
  bool line_feed_ends_lines_;
};

}  // namespace

void WriteDesignFile(Machine& machine, std::string_view name, const DesignNumbers& record) {
  machine.OpenForOutput(name);
  for (int entry = 1; entry <= kRecordEntries; ++entry) {
    machine.WriteFileText(DesignFileLine(record[static_cast<std::size_t>(entry)]));
  }
  machine.CloseFile();
}

void WriteDesignFile(Program& program, std::string_view name) {
  // Before the first drawing the record holds no design at all (22 zeros, a type no drawing
  // knows); the save then writes the current design's numbers, the ones the data table shows.
  const bool drawn = IsDesignType(program.DesignRecord[kTypeSlot]);
  WriteDesignFile(program.machine, name, drawn ? program.DesignRecord : RecordOf(program));
}

void TakeOverDesignFile(Program& program, std::string_view name) {
  DesignNumbers record{};
  ReadDesignFile(program.machine, name, record);
  // Checked whole first: a failure leaves the current design as it was.
  const DesignState loaded = OrThrow(DesignOfFile(record));
  program.DesignRecord = record;
  static_cast<DesignState&>(program) = loaded;
}

void ReadDesignFile(Machine& machine, std::string_view name, DesignNumbers& record) {
  machine.OpenForInput(name);
  FileReader in(machine);
  // A failure leaves the file open, as a failing read always has; the error handler closes it.
  OrThrow(ReadRecordNumbers(in, record));
  machine.CloseFile();
}

void LoadDesign(Program& program) {
  OrThrow(LoadRecord(program.DesignRecord, program));
}

}  // namespace twl
