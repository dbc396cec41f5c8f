// Writing and reading design files, and loading a read design into the design state.
#include "core/design_file.h"

#include <string>

#include "platform/failure.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr int kEndOfFileMark = 26;
constexpr std::size_t kMaxFieldLength = 255;

// A file written with line feeds alone (as the editors of this system write) holds no carriage
// return at all: there each line feed ends its line as a carriage return does. A file with any
// carriage return is read as DOS wrote it, line feeds inside a field ignored. Only the first
// kLineEndScanBytes are looked at, so that a huge file is not read through for its line ends.
constexpr std::size_t kLineEndScanBytes = std::size_t{16} << 20;

int LineEndAsRead(int c, bool line_feed_ends_lines) {
  return line_feed_ends_lines && c == '\n' ? '\r' : c;
}

// The characters of a design file's bytes in memory, one at a time.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes)
      : bytes_(bytes),
        line_feed_ends_lines_(bytes.substr(0, kLineEndScanBytes).find('\r') ==
                              std::string_view::npos) {}
  // The next character, or -1 at the end.
  int Peek() const {
    return next_ < bytes_.size()
               ? LineEndAsRead(static_cast<unsigned char>(bytes_[next_]), line_feed_ends_lines_)
               : -1;
  }
  int Read() {
    const int c = Peek();
    if (c >= 0) ++next_;
    return c;
  }

 private:
  std::string_view bytes_;
  bool line_feed_ends_lines_;
  std::size_t next_ = 0;
};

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

// Reads the next number, as a typed-in list of numbers is read: a field runs up to a blank,
// comma, carriage return or end-of-file mark; tabs and line feeds inside it do not count; the
// separator after it is taken with it.
template <typename Reader>
Real ReadDesignNumber(Reader& in) {
  while (in.Peek() == ' ') in.Read();
  const int first = in.Peek();
  if (first < 0 || first == kEndOfFileMark) throw Failure{62};

  std::string field;
  for (;;) {
    const int c = in.Peek();
    if (c < 0 || c == ' ' || c == ',' || c == '\r' || c == kEndOfFileMark) break;
    if (field.size() >= kMaxFieldLength) break;  // the rest of the run is the next number
    in.Read();
    if (c != '\t' && c != '\n') field += static_cast<char>(c);
  }

  for (int c = in.Peek(); c == ' ' || c == '\t' || c == '\n'; c = in.Peek()) in.Read();
  if (in.Peek() == ',') {
    in.Read();
  } else if (in.Peek() == '\r') {
    in.Read();
    if (in.Peek() == '\n') in.Read();
  }
  return ParseDecimalPrefix(field);
}

// The 22 numbers into entries 1..22 of `record`. A number beyond the range of a real is an
// overflow here, so that no infinity ever reaches a drawing.
template <typename Reader>
void ReadNumbers(Reader& in, DesignNumbers& record) {
  for (int entry = 1; entry <= kRecordEntries; ++entry) {
    At(record, entry) = ToSingle(ReadDesignNumber(in));
  }
}

}  // namespace

void WriteDesignFile(Machine& machine, std::string_view name, const DesignNumbers& record) {
  machine.OpenForOutput(name);
  for (int entry = 1; entry <= kRecordEntries; ++entry) {
    machine.WriteFileText(FormatNumber(At(record, entry)) + "\r\n");
  }
  machine.CloseFile();
}

void WriteDesignFile(Program& program, std::string_view name) {
  // Before the first drawing the record holds no design at all (22 zeros, a type no drawing
  // knows); the save then writes the current design's numbers, the ones the data table shows.
  const bool drawn = IsDesignType(At(program.DesignRecord, kTypeSlot));
  WriteDesignFile(program.machine, name, drawn ? program.DesignRecord : RecordOf(program));
}

void TakeOverDesignFile(Program& program, std::string_view name) {
  DesignNumbers record{};
  ReadDesignFile(program.machine, name, record);
  // Loaded into a scratch design first: an overflow leaves the current design as it was.
  DesignState loaded;
  LoadRecord(record, loaded);
  if (!IsDesignType(loaded.DesignType)) throw Failure{kNotADesignFile};
  program.DesignRecord = record;
  static_cast<DesignState&>(program) = loaded;
}

void ReadDesignNumbers(std::string_view bytes, DesignNumbers& record) {
  ByteReader in(bytes);
  ReadNumbers(in, record);
}

void ReadDesignFile(Machine& machine, std::string_view name, DesignNumbers& record) {
  machine.OpenForInput(name);
  FileReader in(machine);
  // A failure leaves the file open, as a failing read always has; the error handler closes it.
  ReadNumbers(in, record);
  machine.CloseFile();
}

void LoadDesign(Program& program) {
  LoadRecord(program.DesignRecord, program);
}

}  // namespace twl
