// An output file that appears under its name only once it is complete: it is written to a
// temporary file beside the target (`.NAME.twl-PID-XXXXXX`, which a later run removes when the
// process PID has ended without removing it) and renamed over it at the end, so a failed
// or interrupted export leaves nothing half-written under the output name (and an older file
// there stays as it was); SIGINT, SIGTERM and SIGHUP remove the temporary file too. A symbolic
// link is followed: its target is replaced (keeping its permissions), the link stays. An
// existing file without any write permission bit is refused, as the designer refuses to save
// over it (root included), and so is one the user may not write.
//
// `-` (and /dev/stdout, /dev/fd/1) is standard output, written as it comes. A character device
// or a FIFO standing under the name (/dev/null, a named pipe) is written directly, never
// replaced, and never waited on for ever: a FIFO nobody opens to read, or a reader that takes
// nothing, fails the output after the export's time-out (TWL_EXPORT_TIMEOUT seconds, 10 when
// unset). A folder, a block device or a socket is refused.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "export/output/progress_line.h"
#include "numbers/result.h"

namespace twl::exporter {

// The time-out for devices and FIFOs, in milliseconds, from the value of TWL_EXPORT_TIMEOUT
// (null when unset: 10 s): a plain decimal number of seconds from 0 (at once) to 86400; a
// failure saying so for any other value.
Result<int> OutputTimeoutMs(const char* value);

// The time-out when TWL_EXPORT_TIMEOUT is unset.
constexpr int kDefaultOutputTimeoutMs = 10000;

// Where an output goes: its path, and how long a device or a FIFO there may take nothing before
// the output fails (the export reads TWL_EXPORT_TIMEOUT once and passes it in).
struct OutputTarget {
  explicit OutputTarget(std::string path_given, int timeout_given = kDefaultOutputTimeoutMs)
      : path(std::move(path_given)), timeout_ms(timeout_given) {}
  std::string path;
  int timeout_ms;
};

// `-`, /dev/stdout, /dev/fd/1 and /proc/self/fd/1: the export's standard output.
bool IsStandardOutput(const std::string& path);

struct DirectWriter;  // a device's or a FIFO's descriptor, written with the time-out

class OutputFile {
 public:
  // Creates the temporary file; when that fails, `is_open()` is false and `error()` says why.
  explicit OutputFile(const OutputTarget& target);
  ~OutputFile();  // removes the temporary file unless it was committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool is_open() const { return stream_ != nullptr; }
  std::FILE* stream() { return stream_; }
  const std::string& path() const { return path_; }
  // Appends bytes; a failed write is remembered and reported by Commit.
  void Write(const void* data, std::size_t size);
  // Finishes the file and renames it over the target. A failure (its message also `error()`)
  // when the file could not be completed; the temporary file is then removed.
  Done Commit();
  // Commit in two halves, for a set of files put in place together: the file completed (it
  // stays under its temporary name, removed on the ending signals), then renamed over the
  // target.
  Done Finish();
  Done PutInPlace();
  // What is replaced (the name with its links followed), and the file written beside it
  // ("" when written directly, or once in place).
  const std::string& target_path() const { return target_path_; }
  const std::string& temporary_path() const { return temp_path_; }
  // Gives up: the temporary file is removed and the target is left alone.
  void Discard();
  const std::string& error() const { return error_; }

 private:
  void OpenDirect(bool fifo);
  void OpenTemporary(const std::string& folder, const std::string& base, unsigned mode);
  std::string WriteError(int error_number) const;

  std::string path_;
  int timeout_ms_ = kDefaultOutputTimeoutMs;
  std::string target_path_;  // path_ with its links followed: what is replaced
  std::string temp_path_;    // empty when writing directly (or when committed)
  int cleanup_slot_ = -1;    // the temporary file's place in the signals' registry
  std::unique_ptr<DirectWriter> direct_;
  std::FILE* stream_ = nullptr;
  std::string error_;
  ProgressLine progress_;
};

}  // namespace twl::exporter
