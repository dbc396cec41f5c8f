// The printer stream over a file, a device or a pipe into a command.
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/failure.h"
#include "platform/spawn_attributes.h"

// Collects printed text into lines and sends them to a file, a device or a command's standard
// input. The destination is opened by the first output, not before. Text and Tab only gather the
// current line and track its column; EndLine and Close pass it to Send, which writes it out. A
// failed write drops the destination and throws, and the next output opens it afresh.
extern char** environ;

namespace twl {

namespace {

bool CommandOnPath(const std::string& command) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    // The last entry has no colon, so its end is the string's length; start then passes that
    // length and the loop stops.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    // An empty entry would be the current directory, where no spooler is looked for.
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && ::access((dir + "/" + command).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

int WriteErrorCode(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG ? 27 : 57;
}

}  // namespace

Printer::~Printer() {
  try {
    Close();
  } catch (const Failure&) {
    // The program is ending; a printer that fails now has nobody left to tell.
  }
}

std::string Printer::Destination() {
  if (const char* named = std::getenv("TWL_PRINTER"); named != nullptr && *named != '\0') {
    std::string destination = named;
    if (destination.rfind("~/", 0) == 0) {
      // Only the "~" is replaced: "~/out" becomes HOME followed by "/out". Without HOME the name
      // stays as written.
      if (const char* home = std::getenv("HOME")) destination = home + destination.substr(1);
    }
    return destination;
  }
  return CommandOnPath("lp") ? "|lp" : "LPT1.PRN";
}

void Printer::Open() {
  const std::string destination = Destination();
  if (!destination.empty() && destination[0] == '|') {
    int pipe_fds[2];
    // Close-on-exec keeps the write end out of the command, which would otherwise hold its own
    // input open and never see it end. The copy made on standard input stays open.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) throw Failure{24};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    const std::string command = destination.substr(1);
    char shell[] = "/bin/sh";
    char dash_c[] = "-c";
    std::string command_copy = command;
    char* argv[] = {shell, dash_c, command_copy.data(), nullptr};
    const DefaultSignalSpawnAttributes attributes;
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, "/bin/sh", &actions, attributes.get(), argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    if (spawned != 0) {
      ::close(pipe_fds[1]);
      throw Failure{24};
    }
    fd_ = pipe_fds[1];
    child_ = pid;
  } else {
    fd_ = ::open(destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw Failure{24};
  }
  column_ = 1;
  line_.clear();
}

void Printer::Send(std::string_view bytes) {
  if (fd_ < 0) Open();
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // The code is taken before Drop, whose close and waitpid may change errno.
      const int code = WriteErrorCode(errno);
      Drop();
      throw Failure{code};
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void Printer::Text(std::string_view text) {
  // Opening comes before the text is added, because Open clears the line.
  if (fd_ < 0) Open();
  line_ += text;
  column_ += static_cast<int>(text.size());
}

void Printer::Tab(int column) {
  if (fd_ < 0) Open();
  // A column already passed is reached on the next line: from column 10, Tab(5) ends the line and
  // adds four blanks.
  if (column_ > column) EndLine();
  while (column_ < column) Text(" ");
}

void Printer::EndLine() {
  std::string line = line_ + "\r\n";
  line_.clear();
  column_ = 1;
  Send(line);
}

void Printer::Close() {
  if (fd_ < 0) return;
  if (!line_.empty()) {
    const std::string rest = line_;
    line_.clear();
    Send(rest);
  }
  ::close(fd_);
  // The pipe is closed before the wait below, since a command reading to the end of its input
  // would otherwise never exit.
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    const pid_t pid = child_;
    // Forgotten before the wait, so that the throw below leaves no child to be waited for again.
    child_ = -1;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure{57};
  }
}

void Printer::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    // The exit status is ignored here: Send throws the write's own error afterwards.
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
  line_.clear();
  column_ = 1;
}

}  // namespace twl
