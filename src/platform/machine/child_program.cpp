// Starting a child program through the command interpreter, with the programs' own folder
// first on PATH so that the DOCLST installed beside TWL is the one that runs.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/spawn_attributes.h"

extern char** environ;

namespace twl {

namespace {

std::string OwnFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

// The parent's environment with the child's additions and PATH led by the programs' folder.
std::vector<std::string> ChildEnvironmentStrings(const ChildEnvironment& extra) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : extra) variables[name] = value;
  const std::string folder = OwnFolder();
  if (!folder.empty()) {
    const auto path = variables.find("PATH");
    variables["PATH"] = path == variables.end() || path->second.empty()
                            ? folder + ":/usr/bin:/bin"
                            : folder + ":" + path->second;
  }
  std::vector<std::string> strings;
  for (const auto& [name, value] : variables) strings.push_back(name + "=" + value);
  return strings;
}

ErrorCode SpawnErrorCode(int error_number) {
  switch (error_number) {
    case ENOENT:
      return ErrorCode::kFileNotFound;
    case ENOTDIR:
      return ErrorCode::kPathNotFound;
    case ENOMEM:
    case EAGAIN:
    case E2BIG:
      return ErrorCode::kOutOfMemory;
    default:
      return ErrorCode::kFileNotFound;
  }
}

}  // namespace

Status Machine::RunChildProgram(std::string_view command) {
  if (front_end_.RunChildInProcess(command)) return {};
  const char* shell = std::getenv("SHELL");
  if (shell == nullptr || *shell == '\0') return Fail(ErrorCode::kNotPossible);

  std::vector<std::string> environment = ChildEnvironmentStrings(front_end_.ChildEnv());
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string shell_path = shell;
  std::string dash_c = "-c";
  std::string command_line(command);
  char* argv[] = {shell_path.data(), dash_c.data(), command_line.data(), nullptr};

  const DefaultSignalSpawnAttributes attributes;

  front_end_.SetVisible(false);
  pid_t pid = -1;
  // An interpreter named without a folder ("bash") is looked up on PATH, never taken from the
  // current directory.
  const bool bare_name = shell_path.find('/') == std::string::npos;
  const int spawned =
      bare_name
          ? ::posix_spawnp(&pid, shell_path.c_str(), nullptr, attributes.get(), argv, envp.data())
          : ::posix_spawn(&pid, shell_path.c_str(), nullptr, attributes.get(), argv, envp.data());
  if (spawned != 0) {
    front_end_.SetVisible(true);
    return Fail(SpawnErrorCode(spawned));
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  front_end_.SetVisible(true);
  // The interpreter ran but could not run the command: 127 when it found no such program, 126
  // when it found one it cannot start. The program never ran, as when the interpreter itself
  // cannot be started; whatever else a child ends with is its own.
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126)) {
    return Fail(ErrorCode::kFileNotFound);
  }
  return {};
}

}  // namespace twl
