// The file channel over the system's files, with the atomic replace of an output file.
#include "platform/file_channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_names.h"
#include "platform/failure.h"

namespace twl {

namespace {

// Gives "out" for "out/a.dat" and "." for a bare name, so callers can append "/" and a file name.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Writes all of `data` to `fd`; false with errno set when the system refuses part of it.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // One call may take only part of the data, so the loop drops what was written and offers the
    // rest.
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      // A signal that interrupts the call before anything is written is no failure; the same bytes
      // are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// Output not yet closed is lost here: only Close writes it to disk.
FileChannel::~FileChannel() { Abandon(); }

// Nothing is created or truncated here. The path is only remembered, so an existing file keeps its
// old contents until Close succeeds.
void FileChannel::OpenForOutput(std::string_view name) {
  if (is_open()) throw Failure{55};
  const std::string path = ResolveDosPath(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) throw Failure{75};
  // The directory must let us create the file now, as DOS would have said at the open.
  if (::access(DirectoryOf(path).c_str(), W_OK) != 0) throw Failure{FileErrorCode(errno)};
  target_path_ = path;
  pending_.clear();
  mode_ = Mode::kOutput;
}

void FileChannel::OpenForInput(std::string_view name) {
  if (is_open()) throw Failure{55};
  const std::string path = ResolveDosPath(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw Failure{FileErrorCode(errno)};
  if (S_ISDIR(info.st_mode)) throw Failure{53};
  input_ = std::fopen(path.c_str(), "rb");
  if (input_ == nullptr) throw Failure{FileErrorCode(errno)};
  mode_ = Mode::kInput;
}

void FileChannel::Write(std::string_view text) {
  if (mode_ != Mode::kOutput) throw Failure{5};
  pending_ += text;
}

int FileChannel::ReadChar() {
  if (mode_ != Mode::kInput) throw Failure{5};
  const int c = std::fgetc(input_);
  return c == EOF ? -1 : c;
}

// Pushes the byte back after reading it, so the next ReadChar returns the same one.
int FileChannel::PeekChar() {
  if (mode_ != Mode::kInput) throw Failure{5};
  const int c = std::fgetc(input_);
  if (c == EOF) return -1;
  std::ungetc(c, input_);
  return c;
}

void FileChannel::Close() {
  if (mode_ == Mode::kInput) {
    Abandon();
    return;
  }
  if (mode_ != Mode::kOutput) return;
  // Both are copied first because Abandon clears the members.
  const std::string target = target_path_;
  const std::string data = pending_;
  Abandon();  // the channel is closed whatever happens below

  // The temporary file sits beside the target because rename cannot cross file systems; within one
  // it replaces the target in a single step.
  std::string temporary = DirectoryOf(target) + "/.twl-save-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw Failure{FileErrorCode(errno)};
  // The mask can only be read by setting it, so it is put back at once. mkstemp makes the file
  // private to its owner; with a mask of 022 the fchmod below makes it 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // fsync comes before the rename, so the target's name never passes to data that has not been
  // flushed.
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  // Saved now, since close and unlink may overwrite errno; the first failure is the one reported.
  int error_number = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error_number = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error_number = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    throw Failure{FileErrorCode(error_number)};
  }
}

// Harmless when already closed, which lets Close and the destructor call it in any mode.
void FileChannel::Abandon() {
  if (input_ != nullptr) std::fclose(input_);
  input_ = nullptr;
  pending_.clear();
  target_path_.clear();
  mode_ = Mode::kClosed;
}

void FileChannel::Delete(std::string_view name) {
  const std::string path = ResolveDosPath(name);
  struct stat info {};
  // lstat looks at a link itself, as unlink removes the link and not its target; a link to a
  // missing file can thus be deleted.
  if (::lstat(path.c_str(), &info) != 0) throw Failure{FileErrorCode(errno)};
  if (S_ISDIR(info.st_mode)) throw Failure{53};
  if (::unlink(path.c_str()) != 0) throw Failure{FileErrorCode(errno)};
}

}  // namespace twl
