// The one sequential file channel: a design file written or read, one at a time.
// Output goes to a temporary file beside the target and is renamed over it only when complete,
// so a failed save never destroys the file that stood under that name. A name that is a
// symbolic link is written through: the link stays and the file it names is replaced.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "numbers/outcome.h"

namespace twl {

class FileChannel {
 public:
  FileChannel() = default;
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;
  ~FileChannel();

  // Code 55 when a file is already open; 64/76 for the name; 53/75/61/57 from the system.
  Status OpenForOutput(std::string_view name);
  Status OpenForInput(std::string_view name);
  // Completes the file: an output file replaces its target now (61 when the disk is full).
  Status Close();
  // Closes without completing: a pending output file is removed, the target left alone.
  void Abandon();
  bool is_open() const { return mode_ != Mode::kClosed; }
  bool is_writing() const { return mode_ == Mode::kOutput; }

  // Code 5 when no file is open for output.
  Status Write(std::string_view text);
  // The next character, or -1 at the end of the file; code 5 when no file is open for input.
  Outcome<int> ReadChar();
  Outcome<int> PeekChar();
  // True when the next `scan_bytes` of the input file hold the byte `wanted`; reading goes on
  // from where it was afterwards. Code 5 when no file is open for input.
  Outcome<bool> InputHolds(char wanted, std::size_t scan_bytes);

  // Removes a file: 53 when missing, 64/76 for the name, 75 when refused (a read-only file).
  Status Delete(std::string_view name);

 private:
  enum class Mode { kClosed, kOutput, kInput };

  Mode mode_ = Mode::kClosed;
  std::FILE* input_ = nullptr;
  std::string pending_;      // what has been written so far
  std::string target_path_;  // where the output file goes when it is complete
};

}  // namespace twl
