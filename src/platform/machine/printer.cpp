// The printer stream over a file, a device or a pipe into a command.
#include "platform/machine/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "platform/machine/spawn_attributes.h"

extern char** environ;

namespace twl {

namespace {

bool CommandOnPath(const std::string& command) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    // An empty entry would be the current directory, where no spooler is looked for.
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && ::access((dir + "/" + command).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

using Duration = PrinterClock::Duration;

// How often a printer that is slow to answer is looked at again and the user attended to; the
// program sleeps meanwhile.
constexpr std::chrono::milliseconds kLookAgain{10};

Duration AnswerTime(double seconds) {
  return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

// Bytes sent into a pipe or FIFO that its reader has not taken yet.
int UntakenBytes(int fd) {
  int count = 0;
  return ::ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

// True when nobody holds the reading end of the pipe or FIFO `fd` any more.
bool ReaderGone(int fd) {
  pollfd entry{fd, POLLOUT, 0};
  return ::poll(&entry, 1, 0) > 0 && (entry.revents & POLLERR) != 0;
}

ErrorCode WriteErrorCode(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG
             ? ErrorCode::kOutOfPaper
             : ErrorCode::kDeviceFault;
}

}  // namespace

Printer::Printer(PrinterClock& clock, std::function<Status()> attend)
    : clock_(clock), attend_(std::move(attend)) {}

Printer::~Printer() {
  // The program is ending: nobody is left to attend to, and a printer that fails now has
  // nobody left to tell.
  attend_ = nullptr;
  static_cast<void>(Close());
}

std::string Printer::Destination() {
  if (const char* named = std::getenv("TWL_PRINTER"); named != nullptr && *named != '\0') {
    std::string destination = named;
    if (destination.rfind("~/", 0) == 0) {
      if (const char* home = std::getenv("HOME")) destination = home + destination.substr(1);
    }
    return destination;
  }
  return CommandOnPath("lp") ? "|lp" : "LPT1.PRN";
}

Status Printer::Open() {
  const std::string destination = Destination();
  if (!destination.empty() && destination[0] == '|') {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return Fail(ErrorCode::kDeviceTimeOut);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    const std::string command = destination.substr(1);
    char shell[] = "/bin/sh";
    char dash_c[] = "-c";
    std::string command_copy = command;
    char* argv[] = {shell, dash_c, command_copy.data(), nullptr};
    // The command gets a process group of its own, so that one which never answers can be
    // stopped with everything it started.
    const DefaultSignalSpawnAttributes attributes(true);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, "/bin/sh", &actions, attributes.get(), argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    if (spawned != 0) {
      ::close(pipe_fds[1]);
      return Fail(ErrorCode::kDeviceTimeOut);
    }
    fd_ = pipe_fds[1];
    child_ = pid;
    has_reader_ = true;
    // Writes never block: a command that stops reading is waited for only up to the time-out.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  } else {
    // Opened without waiting: a FIFO that nobody reads yet is tried again until its reader
    // comes or the time-out has passed.
    const Duration deadline = clock_.Now() + AnswerTime(answer_seconds_);
    for (;;) {
      fd_ =
          ::open(destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
      if (fd_ >= 0) break;
      if (errno != ENXIO || clock_.Now() >= deadline) return Fail(ErrorCode::kDeviceTimeOut);
      if (const Outcome<bool> looked = LookAgainLater(); !looked) return looked.stop();
    }
    struct stat info {};
    has_reader_ = ::fstat(fd_, &info) == 0 && S_ISFIFO(info.st_mode);
  }
  column_ = 1;
  line_.clear();
  return {};
}

Status Printer::Send(std::string_view bytes) {
  if (fd_ < 0) {
    if (const Status opened = Open(); !opened) return opened;
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return Failed(WriteErrorCode(errno));
    // The printer's buffer is full: it must take some of it within the time-out.
    const Duration deadline = clock_.Now() + AnswerTime(answer_seconds_);
    for (;;) {
      const Outcome<bool> ready = LookAgainLater(fd_);
      if (!ready) return ready.stop();
      if (*ready) break;
      if (clock_.Now() >= deadline) return Failed(ErrorCode::kDeviceTimeOut);
    }
  }
  return {};
}

Status Printer::Text(std::string_view text) {
  if (fd_ < 0) {
    if (const Status opened = Open(); !opened) return opened;
  }
  line_ += text;
  column_ += static_cast<int>(text.size());
  return {};
}

Status Printer::Tab(int column) {
  if (fd_ < 0) {
    if (const Status opened = Open(); !opened) return opened;
  }
  if (column_ > column) {
    if (const Status ended = EndLine(); !ended) return ended;
  }
  if (column_ < column) return Text(std::string(static_cast<std::size_t>(column - column_), ' '));
  return {};
}

Status Printer::EndLine() {
  std::string line = line_ + "\r\n";
  line_.clear();
  column_ = 1;
  return Send(line);
}

Status Printer::AwaitTaken() {
  // Everything fits in the pipe's buffer, so no write failing says nothing: the bytes count
  // as printed only once the reader has taken them.
  int untaken = UntakenBytes(fd_);
  Duration last_progress = clock_.Now();
  while (untaken > 0) {
    if (ReaderGone(fd_)) return Failed(ErrorCode::kDeviceFault);
    if (const Outcome<bool> looked = LookAgainLater(); !looked) return looked.stop();
    const int now_untaken = UntakenBytes(fd_);
    if (now_untaken < untaken) {
      last_progress = clock_.Now();
    } else if (clock_.Now() - last_progress >= AnswerTime(answer_seconds_)) {
      return Failed(ErrorCode::kDeviceTimeOut);
    }
    untaken = now_untaken;
  }
  return {};
}

Outcome<int> Printer::AwaitCommand() {
  const Duration deadline = clock_.Now() + AnswerTime(answer_seconds_);
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child_, &status, WNOHANG);
    if (ended == child_) {
      child_ = -1;
      return status;
    }
    if (ended < 0 && errno != EINTR) {
      child_ = -1;
      return status;
    }
    if (clock_.Now() >= deadline) return Failed(ErrorCode::kDeviceTimeOut);
    if (const Outcome<bool> looked = LookAgainLater(); !looked) return looked.stop();
  }
}

Outcome<bool> Printer::LookAgainLater(int fd) {
  // A look that fails sends the caller back to writing, which tells what is wrong.
  const bool ready = clock_.Wait(kLookAgain, fd);
  if (attend_) {
    if (const Status attended = attend_(); !attended) {
      // The run ends here (the window was closed): the print is dropped, its command stopped.
      Drop();
      return attended.stop();
    }
  }
  return ready;
}

Status Printer::Close() {
  if (fd_ < 0) return {};
  if (!line_.empty()) {
    const std::string rest = line_;
    line_.clear();
    if (const Status sent = Send(rest); !sent) return sent;
  }
  if (has_reader_) {
    if (const Status taken = AwaitTaken(); !taken) return taken;
  }
  ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    const Outcome<int> status = AwaitCommand();
    if (!status) return status.stop();
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return Fail(ErrorCode::kDeviceFault);
  }
  return {};
}

Stop Printer::Failed(ErrorCode code) {
  Drop();
  return Fail(code);
}

void Printer::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    // A command that is still running after its pipe was closed will not print this job.
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == 0) {
      ::kill(-child_, SIGKILL);
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  child_ = -1;
  has_reader_ = false;
  line_.clear();
  column_ = 1;
}

}  // namespace twl
