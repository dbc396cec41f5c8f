// The design file's text: a design's 22 numbers, one number a line, read from the bytes of a
// file and formatted for one, and the check that a read record holds a design. Pure: the
// designer's file dialogues read and write through the machine with these rules
// (core/design_file.h), and the exporter reads a file's bytes with them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/design_record.h"
#include "model/design_state.h"
#include "numbers/numbers.h"
#include "numbers/outcome.h"

namespace twl {

// A file written with line feeds alone (as the editors of this system write) holds no carriage
// return at all: there each line feed ends its line as a carriage return does. A file with any
// carriage return is read as DOS wrote it, line feeds inside a field ignored. Only the first
// kLineEndScanBytes are looked at, so that a huge file is not read through for its line ends.
constexpr std::size_t kLineEndScanBytes = std::size_t{16} << 20;

// Character `c` as the reading takes it: a line feed is a carriage return where line feeds end
// the lines.
constexpr int LineEndAsRead(int c, bool line_feed_ends_lines) {
  return line_feed_ends_lines && c == '\n' ? '\r' : c;
}

// The end-of-file mark, which ends the numbers as the end of the file does.
constexpr int kEndOfFileMark = 26;
// The longest field a number is read from; the rest of a longer run is the next number.
constexpr std::size_t kMaxFieldLength = 255;

// Reads the next number from `in` (anything with `int Peek()` and `int Read()`, -1 at the end,
// line ends already as read), as a typed-in list of numbers is read: a field runs up to a
// blank, comma, carriage return or end-of-file mark; tabs and line feeds inside it do not
// count; the separator after it is taken with it. Code 62 when no number is left.
template <typename Reader>
Outcome<Real> ReadDesignNumber(Reader& in) {
  while (in.Peek() == ' ') in.Read();
  const int first = in.Peek();
  if (first < 0 || first == kEndOfFileMark) return Fail(ErrorCode::kPastEndOfFile);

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

// The 22 numbers of `in` into entries 1..22 of `record`. A number beyond the range of a real is
// an overflow here (code 6), so that no infinity ever reaches a drawing; what follows the 22nd
// number is never read.
template <typename Reader>
Status ReadRecordNumbers(Reader& in, DesignNumbers& record) {
  for (int entry = 1; entry <= kRecordEntries; ++entry) {
    const Outcome<Real> number = ReadDesignNumber(in);
    if (!number) return number.stop();
    const Outcome<float> real = ToSingle(*number);
    if (!real) return real.stop();
    record[static_cast<std::size_t>(entry)] = *real;  // entries 1..22 of 0..22
  }
  return {};
}

// The same reading over the bytes of a design file, wherever they came from: 22 numbers into
// entries 1..22 of `record`, code 62 when they run out, 6 for a number too large for a real.
Status ReadDesignNumbers(std::string_view bytes, DesignNumbers& record);

// The line of a design file that holds `value`: its printed form and a line end (CR LF).
std::string DesignFileLine(float value);

// The design a read record holds, taken whole: an overflow (6) when a number does not fit a
// whole number of the design, kNotADesignFile for a type no drawing knows (as in a file saved
// before any drawing).
Outcome<DesignState> DesignOfFile(const DesignNumbers& record);

}  // namespace twl
