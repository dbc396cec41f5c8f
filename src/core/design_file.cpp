// Writing and reading design files through the machine, and loading a read design into the
// design state.
#include "core/design_file.h"

#include "numbers/numbers.h"

namespace twl {

namespace {

// The characters of the open input file, taken only as the numbers need them: what follows
// the 22nd number is never read, however long the file.
class FileReader {
 public:
  // For the file open for input: its reads cannot fail while it stays open (a read past the
  // end is -1).
  FileReader(Machine& machine, bool line_feed_ends_lines)
      : machine_(machine), line_feed_ends_lines_(line_feed_ends_lines) {}
  int Peek() const {
    return LineEndAsRead(machine_.PeekFileChar().value_or(-1), line_feed_ends_lines_);
  }
  int Read() { return LineEndAsRead(machine_.ReadFileChar().value_or(-1), line_feed_ends_lines_); }

 private:
  Machine& machine_;
  bool line_feed_ends_lines_;
};

}  // namespace

Status WriteDesignFile(Machine& machine, std::string_view name, const DesignNumbers& record) {
  if (const Status opened = machine.OpenForOutput(name); !opened) return opened;
  for (int entry = 1; entry <= kRecordEntries; ++entry) {
    const Status written =
        machine.WriteFileText(DesignFileLine(record[static_cast<std::size_t>(entry)]));
    if (!written) return written;
  }
  return machine.CloseFile();
}

Status WriteDesignFile(Program& program, std::string_view name) {
  // Before the first drawing the record holds no design at all (22 zeros, a type no drawing
  // knows); the save then writes the current design's numbers, the ones the data table shows.
  const bool drawn = IsDesignType(program.DesignRecord[kTypeSlot]);
  return WriteDesignFile(program.machine, name, drawn ? program.DesignRecord : RecordOf(program));
}

Status TakeOverDesignFile(Program& program, std::string_view name) {
  DesignNumbers record{};
  if (const Status read = ReadDesignFile(program.machine, name, record); !read) return read;
  // Checked whole first: a failure leaves the current design as it was.
  const Outcome<DesignState> loaded = DesignOfFile(record);
  if (!loaded) return loaded.stop();
  program.DesignRecord = record;
  static_cast<DesignState&>(program) = *loaded;
  return {};
}

Status ReadDesignFile(Machine& machine, std::string_view name, DesignNumbers& record) {
  if (const Status opened = machine.OpenForInput(name); !opened) return opened;
  const Outcome<bool> holds_cr = machine.FileHolds('\r', kLineEndScanBytes);
  if (!holds_cr) return holds_cr.stop();
  FileReader in(machine, !*holds_cr);
  // A failure leaves the file open, as a failing read always has; the error handler closes it.
  if (const Status read = ReadRecordNumbers(in, record); !read) return read;
  return machine.CloseFile();
}

Status LoadDesign(Program& program) {
  return LoadRecord(program.DesignRecord, program);
}

}  // namespace twl
