// Temporary file beside the target, renamed over it when complete.
#include "export/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/link_target.h"

namespace twl::exporter {

namespace {

// Writes an output so that a regular file changes only once its new bytes are complete. The
// constructor resolves links, checks what stands under the name and opens either the device itself
// or a temporary file in the same folder; Write fills the stream, and Commit flushes, closes and
// renames. An empty temp_path_ means there is nothing to rename or remove, which lets the
// destructor call Discard after any outcome.
std::string SystemError(int error_number) {
  return std::strerror(error_number);
}

// The mode a newly created file gets (0666 less the umask), as a plain fopen would give it.
mode_t NewFileMode() {
  // The mask can be read only by setting it, hence the second call that puts it back. A mask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  const std::optional<std::string> target = FollowLinks(path_);
  if (!target) {
    error_ = "cannot write: its symbolic links lead nowhere (a loop)";
    return;
  }
  target_path_ = *target;
  const std::size_t slash = target_path_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target_path_.substr(0, slash + 1);
  const std::string base =
      slash == std::string::npos ? target_path_ : target_path_.substr(slash + 1);
  if (base.empty()) {
    error_ = "cannot write: the name names a folder, not a file";
    return;
  }
  mode_t mode = NewFileMode();
  struct stat info {};
  if (::stat(target_path_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      error_ = "cannot write: " + SystemError(EISDIR);
      return;
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
      // A device or a pipe takes the bytes as they come; it is never replaced by a file.
      stream_ = std::fopen(target_path_.c_str(), "wbe");
      if (stream_ == nullptr) error_ = "cannot write: " + SystemError(errno);
      return;
    }
    if (!S_ISREG(info.st_mode)) {
      error_ = "cannot write: it is neither a file, a character device nor a FIFO";
      return;
    }
    mode = info.st_mode & 07777;
  }
  // Staying in the target's folder keeps the rename within one file system. "out/a.pdf" gives
  // "out/.a.pdf.XXXXXX"; mkstemp overwrites the X's in place, so it needs a writable, terminated
  // buffer.
  std::string pattern = folder + "." + base + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) {
    error_ = "cannot write: " + SystemError(errno);
    return;
  }
  // mkstemp creates the file for its owner alone, so the mode chosen above is set next.
  temp_path_ = buffer.data();
  ::fchmod(fd, mode);
  stream_ = ::fdopen(fd, "wb");
  if (stream_ == nullptr) {
    error_ = "cannot write: " + SystemError(errno);
    ::close(fd);
    ::unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

OutputFile::~OutputFile() {
  Discard();
}

void OutputFile::Write(const void* data, std::size_t size) {
  if (stream_ != nullptr && size > 0) std::fwrite(data, 1, size, stream_);
}

bool OutputFile::Commit() {
  if (stream_ == nullptr) {
    if (error_.empty()) error_ = "cannot write: the file was not opened";
    return false;
  }
  const bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  // Saved at once because fclose may change errno. The close runs even after a failed flush, since
  // it also frees the stream.
  const int write_error = errno;
  const bool closed = std::fclose(stream_) == 0;
  const int close_error = errno;
  stream_ = nullptr;
  if (!written || !closed) {
    error_ = "cannot write: " + SystemError(!written ? write_error : close_error);
    Discard();
    return false;
  }
  if (temp_path_.empty()) return true;  // written directly
  if (std::rename(temp_path_.c_str(), target_path_.c_str()) != 0) {
    error_ = "cannot write: " + SystemError(errno);
    Discard();
    return false;
  }
  // The temporary name no longer exists, so the destructor's Discard must find nothing to unlink.
  temp_path_.clear();
  return true;
}

void OutputFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temp_path_.empty()) {
    ::unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

}  // namespace twl::exporter
