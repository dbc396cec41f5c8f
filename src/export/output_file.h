// An output file that appears under its name only once it is complete: it is written to a
// temporary file beside the target and renamed over it at the end, so a failed export leaves
// nothing half-written under the output name (and an older file there stays as it was). A
// symbolic link is followed: its target is replaced (keeping its permissions), the link stays.
// A character device or a FIFO standing under the name (/dev/null, /dev/stdout) is written
// directly, never replaced; a folder, a block device or a socket is refused.
#pragma once

#include <cstdio>
#include <string>

namespace twl::exporter {

class OutputFile {
 public:
  // Creates the temporary file; when that fails, `is_open()` is false and `error()` says why.
  explicit OutputFile(std::string path);
  ~OutputFile();  // removes the temporary file unless it was committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool is_open() const { return stream_ != nullptr; }
  std::FILE* stream() { return stream_; }
  const std::string& path() const { return path_; }
  // Appends bytes; a failed write is remembered and reported by Commit.
  void Write(const void* data, std::size_t size);
  // Finishes the file and renames it over the target. False with `error()` set when the file
  // could not be completed; the temporary file is then removed.
  bool Commit();
  // Gives up: the temporary file is removed and the target is left alone.
  void Discard();
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string target_path_;  // path_ with its links followed: what is replaced
  std::string temp_path_;    // empty when writing directly (or when committed)
  std::FILE* stream_ = nullptr;
  std::string error_;
};

}  // namespace twl::exporter
