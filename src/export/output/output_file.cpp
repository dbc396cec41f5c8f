// Temporary file beside the target, renamed over it when complete; devices, FIFOs and standard
// output written directly, with a time-out.
#include "export/output/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "export/output/signal_cleanup.h"
#include "export/text/real_text.h"
#include "platform/machine/link_target.h"

namespace twl::exporter {

// A descriptor written as it takes the bytes, waiting at most `timeout_ms` for it to take more.
struct DirectWriter {
  int fd = -1;
  int timeout_ms = 0;
  bool timed_out = false;
};

namespace {

// SIGINT, SIGTERM and SIGHUP held back for the guard's life, then let through as they were.
// What every temporary file of `base` is called before the run's process number: a run
// that was killed (SIGKILL) leaves its files under its own number, which a later run knows.
std::string TemporaryPrefix(const std::string& base) {
  return "." + base + ".twl-";
}

// Removes the temporary files of `base` in `folder` that runs no longer running left.
void RemoveTemporariesOfEndedRuns(const std::string& folder, const std::string& base) {
  namespace fs = std::filesystem;
  const std::string prefix = TemporaryPrefix(base);
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || name.size() != dash + 7) continue;
    int pid = 0;
    const char* first = name.data() + prefix.size();
    const auto [at, failed] = std::from_chars(first, name.data() + dash, pid);
    if (failed != std::errc() || at != name.data() + dash || pid <= 0) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its run is still there
    std::error_code kind;
    if (it->is_regular_file(kind)) ::unlink((folder + name).c_str());
  }
}

constexpr double kLongestTimeoutSeconds = 86400;
constexpr auto kFifoRetry = std::chrono::milliseconds(20);

std::string SystemError(int error_number) {
  return std::strerror(error_number);
}

// The mode a newly created file gets (0666 less the umask), as a plain fopen would give it.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

std::string TimeoutInWords(int timeout_ms) {
  if (timeout_ms == 0) return "at once";
  char text[48];
  std::snprintf(text, sizeof text, "in %g s", timeout_ms / 1000.0);
  return text;
}

// The stream's write: every byte taken, or 0 (an error) when the descriptor fails or takes
// nothing for the time-out.
ssize_t WriteDirect(void* cookie, const char* data, std::size_t size) {
  auto* writer = static_cast<DirectWriter*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(writer->fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{writer->fd, POLLOUT, 0};
      const int polled = ::poll(&ready, 1, writer->timeout_ms);
      if (polled > 0 || (polled < 0 && errno == EINTR)) continue;
      if (polled == 0) {
        writer->timed_out = true;
        errno = ETIMEDOUT;
      }
    }
    return 0;
  }
  return static_cast<ssize_t>(done);
}

int CloseDirect(void* cookie) {
  auto* writer = static_cast<DirectWriter*>(cookie);
  const int closed = ::close(writer->fd);
  writer->fd = -1;
  return closed;
}

// Opens a FIFO for writing without blocking: a FIFO without a reader is tried again until the
// time-out. -1 with errno set (ENXIO: nobody opened it to read).
int OpenFifo(const std::string& path, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= deadline) return fd;
    std::this_thread::sleep_for(kFifoRetry);
  }
}

}  // namespace

Result<int> OutputTimeoutMs(const char* value) {
  if (value == nullptr) return kDefaultOutputTimeoutMs;
  const std::string text = value;
  std::size_t used = 0;
  const std::optional<double> read = ReadLeadingReal(text, used);
  const double seconds = read.value_or(-1);
  // A plain decimal: no exponent, as the fixed form of std::from_chars reads it.
  const bool plain = text.find_first_of("eEnN") == std::string::npos;
  if (text.empty() || !read || used != text.size() || !plain || !(seconds >= 0) ||
      seconds > kLongestTimeoutSeconds) {
    return Failed("TWL_EXPORT_TIMEOUT \"" + text +
                  "\" is not a number of seconds from 0 to 86400 (the time a device or FIFO may "
                  "take nothing)");
  }
  return static_cast<int>(std::lround(seconds * 1000));
}

bool IsStandardOutput(const std::string& path) {
  return path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1";
}

OutputFile::OutputFile(const OutputTarget& output)
    : path_(output.path), timeout_ms_(output.timeout_ms), progress_(path_) {
  if (IsStandardOutput(path_)) {
    // Written as a filter writes: standard output is shared with the caller, so it keeps the
    // way the caller opened it (no time-out of ours on it).
    const int fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd < 0) {
      error_ = "cannot write to standard output: " + SystemError(errno);
      return;
    }
    stream_ = ::fdopen(fd, "wb");
    if (stream_ == nullptr) {
      error_ = "cannot write to standard output: " + SystemError(errno);
      ::close(fd);
    }
    return;
  }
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
      OpenDirect(S_ISFIFO(info.st_mode));
      return;
    }
    if (!S_ISREG(info.st_mode)) {
      error_ = "cannot write: it is neither a file, a character device nor a FIFO";
      return;
    }
    if (MarkedReadOnly(info)) {
      error_ =
          "cannot write: the file is read-only (no write permission); it is replaced only "
          "when made writable (chmod u+w)";
      return;
    }
    if (::access(target_path_.c_str(), W_OK) != 0) {
      error_ = "cannot write: " + SystemError(errno);
      return;
    }
    mode = info.st_mode & 07777;
  }
  OpenTemporary(folder, base, mode);
}

void OutputFile::OpenDirect(bool fifo) {
  const int timeout_ms = timeout_ms_;
  const int fd = fifo ? OpenFifo(target_path_, timeout_ms)
                      : ::open(target_path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error_ = fifo && errno == ENXIO
                 ? "cannot write: nobody reads the FIFO (gave up " + TimeoutInWords(timeout_ms) +
                       "; TWL_EXPORT_TIMEOUT sets how long to wait)"
                 : "cannot write: " + SystemError(errno);
    return;
  }
  direct_ = std::make_unique<DirectWriter>();
  direct_->fd = fd;
  direct_->timeout_ms = timeout_ms;
  const cookie_io_functions_t functions{nullptr, WriteDirect, nullptr, CloseDirect};
  stream_ = ::fopencookie(direct_.get(), "w", functions);
  if (stream_ == nullptr) {
    error_ = "cannot write: " + SystemError(errno);
    ::close(fd);
    direct_.reset();
  }
}

void OutputFile::OpenTemporary(const std::string& folder, const std::string& base, unsigned mode) {
  RemoveTemporariesOfEndedRuns(folder, base);
  std::string pattern = folder + TemporaryPrefix(base) + std::to_string(::getpid()) + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // The ending signals wait while the file is made and registered, so that none can end the
  // export between the two and leave the file behind.
  const EndingSignalsHeld held;
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) {
    error_ = "cannot write: " + SystemError(errno);
    return;
  }
  temp_path_ = buffer.data();
  cleanup_slot_ = RegisterTemporaryFile(temp_path_);
  if (cleanup_slot_ < 0) {
    // Without its place in the registry an interrupted export would leave the file behind.
    error_ =
        temp_path_.size() >= kCleanupPathBytes
            ? "cannot write: the name is too long (at most " +
                  std::to_string(kCleanupPathBytes - 16) + " bytes with its folder)"
            : "cannot write: more than " + std::to_string(kCleanupSlots) + " files open at once";
    ::close(fd);
    ::unlink(temp_path_.c_str());
    temp_path_.clear();
    return;
  }
  // Not checked: a file system without modes (FAT) refuses one, and its files take the mode it
  // gives them all; the file is written all the same.
  ::fchmod(fd, static_cast<mode_t>(mode));
  stream_ = ::fdopen(fd, "wb");
  if (stream_ == nullptr) {
    error_ = "cannot write: " + SystemError(errno);
    ::close(fd);
    Discard();
  }
}

OutputFile::~OutputFile() {
  Discard();
}

void OutputFile::Write(const void* data, std::size_t size) {
  if (stream_ == nullptr || size == 0) return;
  std::fwrite(data, 1, size, stream_);
  progress_.Add(size);
}

std::string OutputFile::WriteError(int error_number) const {
  if (direct_ && direct_->timed_out) {
    return "cannot write: the reader takes nothing (gave up " +
           TimeoutInWords(direct_->timeout_ms) + "; TWL_EXPORT_TIMEOUT sets how long to wait)";
  }
  return "cannot write: " + SystemError(error_number);
}

Done OutputFile::Commit() {
  if (const Done finished = Finish(); !finished) return finished;
  return PutInPlace();
}

Done OutputFile::Finish() {
  progress_.End();
  if (stream_ == nullptr) {
    if (error_.empty()) error_ = "cannot write: the file was not opened";
    return Failed(error_);
  }
  const bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  const int write_error = errno;
  const bool closed = std::fclose(stream_) == 0;
  const int close_error = errno;
  stream_ = nullptr;
  if (!written || !closed) {
    error_ = WriteError(!written ? write_error : close_error);
    Discard();
    return Failed(error_);
  }
  return {};
}

Done OutputFile::PutInPlace() {
  if (temp_path_.empty()) return {};  // written directly
  if (std::rename(temp_path_.c_str(), target_path_.c_str()) != 0) {
    error_ = "cannot write: " + SystemError(errno);
    Discard();
    return Failed(error_);
  }
  temp_path_.clear();
  ReleaseTemporaryFile(cleanup_slot_);
  cleanup_slot_ = -1;
  return {};
}

void OutputFile::Discard() {
  progress_.End();
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temp_path_.empty()) {
    ::unlink(temp_path_.c_str());
    temp_path_.clear();
  }
  ReleaseTemporaryFile(cleanup_slot_);
  cleanup_slot_ = -1;
}

}  // namespace twl::exporter
