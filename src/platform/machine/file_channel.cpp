// The file channel over the system's files, with the atomic replace of an output file.
#include "platform/machine/file_channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/machine/dos_names.h"
#include "platform/machine/link_target.h"

namespace twl {

namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Writes all of `data` to `fd`; false with errno set when the system refuses part of it.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a save writes for `path`: a symbolic link is followed to the file it names (which
// may not exist yet), so that the link stays and its target is replaced.
Outcome<std::string> WrittenPath(const std::string& path) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return Fail(FileErrorCode(ELOOP));
  return *target;
}

}  // namespace

FileChannel::~FileChannel() {
  Abandon();
}

Status FileChannel::OpenForOutput(std::string_view name) {
  if (is_open()) return Fail(ErrorCode::kAlreadyOpen);
  const Outcome<std::string> resolved = ResolveDosPath(name);
  if (!resolved) return resolved.stop();
  const Outcome<std::string> written = WrittenPath(*resolved);
  if (!written) return written.stop();
  const std::string& path = *written;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    // A directory, or a file marked read-only, is not written over: DOS refused both.
    if (!S_ISREG(info.st_mode) || MarkedReadOnly(info)) return Fail(ErrorCode::kNoPermission);
    if (::access(path.c_str(), W_OK) != 0) return Fail(FileErrorCode(errno));
  }
  // The directory must let us create the file now, as DOS would have said at the open.
  if (::access(DirectoryOf(path).c_str(), W_OK) != 0) return Fail(FileErrorCode(errno));
  target_path_ = path;
  pending_.clear();
  mode_ = Mode::kOutput;
  return {};
}

Status FileChannel::OpenForInput(std::string_view name) {
  if (is_open()) return Fail(ErrorCode::kAlreadyOpen);
  const Outcome<std::string> resolved = ResolveDosPath(name);
  if (!resolved) return resolved.stop();
  const std::string& path = *resolved;
  // Opened without waiting, so that a pipe or device standing under the name cannot hold the
  // program; only an ordinary file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(FileErrorCode(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Fail(ErrorCode::kFileNotFound);
  }
  input_ = ::fdopen(fd, "rb");
  if (input_ == nullptr) {
    const int error_number = errno;
    ::close(fd);
    return Fail(FileErrorCode(error_number));
  }
  mode_ = Mode::kInput;
  return {};
}

Status FileChannel::Write(std::string_view text) {
  if (mode_ != Mode::kOutput) return Fail(ErrorCode::kNotPossible);
  pending_ += text;
  return {};
}

Outcome<int> FileChannel::ReadChar() {
  if (mode_ != Mode::kInput) return Fail(ErrorCode::kNotPossible);
  const int c = std::fgetc(input_);
  return c == EOF ? -1 : c;
}

Outcome<int> FileChannel::PeekChar() {
  if (mode_ != Mode::kInput) return Fail(ErrorCode::kNotPossible);
  const int c = std::fgetc(input_);
  if (c == EOF) return -1;
  std::ungetc(c, input_);
  return c;
}

Outcome<bool> FileChannel::InputHolds(char wanted, std::size_t scan_bytes) {
  if (mode_ != Mode::kInput) return Fail(ErrorCode::kNotPossible);
  const long at = std::ftell(input_);
  char buffer[1 << 16];
  bool found = false;
  while (!found && scan_bytes > 0) {
    const std::size_t count = std::fread(buffer, 1, std::min(sizeof buffer, scan_bytes), input_);
    if (count == 0) break;
    found = std::memchr(buffer, wanted, count) != nullptr;
    scan_bytes -= count;
  }
  std::clearerr(input_);
  if (at < 0 || std::fseek(input_, at, SEEK_SET) != 0) return Fail(ErrorCode::kDeviceFault);
  return found;
}

Status FileChannel::Close() {
  if (mode_ == Mode::kInput) {
    Abandon();
    return {};
  }
  if (mode_ != Mode::kOutput) return {};
  const std::string target = target_path_;
  const std::string data = pending_;
  Abandon();  // the channel is closed whatever happens below

  // The new file is complete and on the disk before it takes the old one's place; until then
  // it carries a name no listing shows.
  const std::string directory = DirectoryOf(target);
  std::string temporary = directory + "/.twl-save-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Fail(FileErrorCode(errno));
  // A replaced file keeps its permissions; a new one gets the usual ones.
  mode_t permissions = 0;
  struct stat old_info {};
  if (::stat(target.c_str(), &old_info) == 0) {
    permissions = old_info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    permissions = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, permissions) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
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
    return Fail(FileErrorCode(error_number));
  }
  // The rename itself reaches the disk with the directory (best effort: some file systems
  // cannot sync a directory, and the file is already in place).
  const int directory_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory_fd >= 0) {
    ::fsync(directory_fd);
    ::close(directory_fd);
  }
  return {};
}

void FileChannel::Abandon() {
  if (input_ != nullptr) std::fclose(input_);
  input_ = nullptr;
  pending_.clear();
  target_path_.clear();
  mode_ = Mode::kClosed;
}

Status FileChannel::Delete(std::string_view name) {
  const Outcome<std::string> resolved = ResolveDosPath(name);
  if (!resolved) return resolved.stop();
  const std::string& path = *resolved;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return Fail(FileErrorCode(errno));
  if (S_ISDIR(info.st_mode)) return Fail(ErrorCode::kFileNotFound);
  // A file marked read-only stays, as a save keeps it: DOS refused to delete it too. A link is
  // judged by the file it names, as a save through it would be.
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0 && MarkedReadOnly(named)) {
    return Fail(ErrorCode::kNoPermission);
  }
  if (S_ISREG(info.st_mode) && ::access(path.c_str(), W_OK) != 0) {
    return Fail(FileErrorCode(errno));
  }
  if (::unlink(path.c_str()) != 0) return Fail(FileErrorCode(errno));
  return {};
}

}  // namespace twl
