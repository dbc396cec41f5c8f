// The shared test fixtures.
#include "test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/headless/key_script.h"

// Gives tests throwaway folders, scoped changes to the process's environment and current folder,
// and runs of the built programs as child processes. A run writes the key script into the test's
// folder, starts the program with an adjusted copy of the test's environment, waits for it to end
// and returns its status, its stderr text and the folder of its snapshots. The readers of a run
// open those snapshot files afresh at a call and keep nothing, so the TempDir the run worked in
// must outlive them.
extern char** environ;

namespace twl::testkit {

// mkdtemp replaces the X's in the string itself, which is why the pattern is a modifiable copy and
// becomes the path afterwards. The folder it makes is open to its owner alone.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "twl-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The calls that take an error code do not throw on a file system error, which a destructor must
  // not do; a folder that cannot be removed is left behind without a word.
  std::error_code error;
  // Permissions a test took away must not keep the folder from going.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

// A file that cannot be opened reads as "", the same as an empty one; Has tells a missing snapshot
// from an empty one.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << data;
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The old value is copied before the change, since setenv may invalidate what getenv returned. A
// variable that was unset stays distinct from one set to "". The name is kept as a pointer, so it
// must outlive the object, as a literal does.
ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    ::setenv(name_, old_->c_str(), 1);
  } else {
    ::unsetenv(name_);
  }
}

std::string ProgramPath(const std::string& name) {
  return std::string(TWL_BINARY_DIR) + "/" + name;
}

std::string HeadlessRun::Text(const std::string& name) const {
  return ReadFile(folder + "/" + name + ".txt");
}

std::string HeadlessRun::Row(const std::string& name, int row) const {
  std::istringstream lines(Text(name));
  std::string line;
  for (int i = 1; i <= row && std::getline(lines, line); ++i) {
  }
  return line;
}

// Counts bytes, so a character of several bytes shifts the columns after it. A row shorter than
// the column gives "" where substr could throw, and a length past the end is cut: column 79,
// length 5 of an 80-byte row gives its last two.
std::string HeadlessRun::At(const std::string& name, int row, int column, int length) const {
  const std::string line = Row(name, row);
  if (static_cast<int>(line.size()) < column) return "";
  return line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

std::string HeadlessRun::Json(const std::string& name) const {
  return ReadFile(folder + "/" + name + ".json");
}

long HeadlessRun::JsonNumber(const std::string& name, const std::string& field) const {
  const std::string json = Json(name);
  const std::size_t at = json.find("\"" + field + "\": ");
  if (at == std::string::npos) return -1;
  // The 4 covers the two quotes, the colon and the space around the name: for a field of 4 letters
  // the number starts 8 characters after the match.
  return std::strtol(json.c_str() + at + field.size() + 4, nullptr, 10);
}

std::vector<int> HeadlessRun::Palette(const std::string& name) const {
  const std::string json = Json(name);
  std::vector<int> palette;
  std::size_t at = json.find('[', json.find("\"palette\""));
  const char* p = json.c_str() + at + 1;
  for (int i = 0; i < 16; ++i) {
    char* end = nullptr;
    palette.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    // strtol stops right after the number, so one more character steps over the comma; blanks
    // before the next number are skipped by strtol itself.
    p = end + 1;
  }
  return palette;
}

std::vector<std::uint8_t> HeadlessRun::Attributes(const std::string& name) const {
  const std::string pgm = ReadFile(folder + "/" + name + ".pgm");
  const std::string header = "P5\n640 350\n15\n";
  // The header is 14 bytes and a pixel is one byte, so a whole snapshot has 224014. A missing file
  // or another size gives an empty list, which CellPixels turns into -1.
  if (pgm.size() != header.size() + 640 * 350) return {};
  return std::vector<std::uint8_t>(pgm.begin() + static_cast<long>(header.size()), pgm.end());
}

int HeadlessRun::CellPixels(const std::string& name, int row, int column, int attribute) const {
  const std::vector<std::uint8_t> pixels = Attributes(name);
  if (pixels.empty()) return -1;
  int count = 0;
  // A cell is 8 pixels wide and 14 high, counted from 1: row 2, column 3 covers y 14..27 and x
  // 16..23.
  for (int y = (row - 1) * 14; y < row * 14; ++y) {
    for (int x = (column - 1) * 8; x < column * 8; ++x) {
      count += pixels[static_cast<std::size_t>(y * 640 + x)] == attribute;
    }
  }
  return count;
}

bool HeadlessRun::Has(const std::string& name) const {
  return FileExists(folder + "/" + name + ".txt");
}

namespace {

HeadlessRun RunHeadlessWith(const std::vector<std::string>& prefix, const std::string& name,
                            const std::string& keys, const TempDir& cwd,
                            const std::map<std::string, std::string>& env);

}  // namespace

HeadlessRun RunHeadless(const std::string& name, const std::string& keys, const TempDir& cwd,
                        const std::map<std::string, std::string>& env) {
  return RunHeadlessWith({}, name, keys, cwd, env);
}

Result<HeadlessRun> RunHeadlessUnprivileged(const std::string& name, const std::string& keys,
                                            const TempDir& cwd) {
  if (::geteuid() != 0) return RunHeadless(name, keys, cwd);
  const char* setpriv = "/usr/bin/setpriv";
  if (::access(setpriv, X_OK) != 0) {
    return Failed("running as root without setpriv to run as an ordinary user");
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return Failed("running as root without a user nobody");
  // The ordinary user works in the folder and writes its snapshots and printer file there.
  std::filesystem::create_directories(cwd.path() + "/.snapshots");
  // The folder was made for its owner alone, so another user could not even enter it. chmod is not
  // narrowed by the umask, as a mode given at creation would be.
  for (const std::string& folder : {cwd.path(), cwd.path() + "/.snapshots"}) {
    ::chmod(folder.c_str(), 0777);
  }
  if (::access(ProgramPath(name).c_str(), X_OK) != 0) {
    return Failed("the program cannot be run by another user");
  }
  // The "--" ends setpriv's own options, so what follows is the program to run. HOME is replaced
  // because the inherited one is root's.
  return RunHeadlessWith({setpriv, "--reuid=" + std::to_string(nobody->pw_uid),
                          "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", "--"},
                         name, keys, cwd, {{"HOME", cwd.path()}});
}

namespace {

HeadlessRun RunHeadlessWith(const std::vector<std::string>& prefix, const std::string& name,
                            const std::string& keys, const TempDir& cwd,
                            const std::map<std::string, std::string>& env) {
  HeadlessRun run;
  run.folder = cwd.path() + "/.snapshots";
  std::filesystem::create_directories(run.folder);
  const std::string keys_path = cwd.path() + "/.keys";
  WriteFile(keys_path, keys);

  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    // Splitting at the first equals sign keeps later ones in the value: "A=b=c" gives A the value
    // "b=c".
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  variables["TWL_DISPLAY"] = "headless";
  variables["TWL_KEYS"] = keys_path;
  variables["TWL_SNAPSHOTS"] = run.folder;
  variables["TWL_PRINTER"] = cwd.path() + "/.printer";
  // Settings left in the tester's own environment must not leak into a run; `env` is applied
  // afterwards, so a test can still set these or override the ones above.
  variables.erase("TWL_SNAPSHOT_PREFIX");
  variables.erase("TWL_CHILD_KEYS");
  variables.erase("TWL_ADAPTER");
  variables.erase("TWL_PRINTER_TIMEOUT");
  for (const auto& [key, value] : env) variables[key] = value;
  std::vector<std::string> strings;
  for (const auto& [key, value] : variables) strings.push_back(key + "=" + value);
  // The pointers are taken once the list of strings is complete, since a growing vector moves its
  // strings and would leave them dangling.
  std::vector<char*> envp;
  for (std::string& s : strings) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> arguments = prefix;
  arguments.push_back(ProgramPath(name));
  // With a prefix, its first word is the program started and the tested program becomes one of its
  // arguments. posix_spawn does not search PATH, so this must be a path.
  const std::string program = arguments.front();
  const std::string stderr_path = cwd.path() + "/.stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder changes in the child alone, so the test process stays where it is.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.path().c_str());
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    throw std::runtime_error("cannot start " + program);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A program ended by a signal gives 128 plus its number, as shells do: signal 11 gives 139,
  // while exit code 3 stays 3.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.stderr_text = ReadFile(stderr_path);
  return run;
}

}  // namespace

std::vector<int> WrittenPalette(int number) {
  const std::vector<std::vector<int>> written = {
      {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63},
      {0, 4, 44, 36, 52, 38, 46, 34, 50, 1, 9, 33, 29, 5, 45, 62},
      {0, 60, 12, 20, 17, 6, 24, 53, 15, 52, 38, 37, 48, 9, 58, 62},
  };
  // Palettes count from 1, so 1 takes the first row; `at` throws for 0 or 4.
  return written.at(static_cast<std::size_t>(number - 1));
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::string& path) {
  char buffer[PATH_MAX];
  // When the current folder cannot be read this stays empty, and the destructor then changes
  // nothing.
  if (::getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
  EXPECT_EQ(::chdir(path.c_str()), 0) << path;
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  if (!previous_.empty()) {
    EXPECT_EQ(::chdir(previous_.c_str()), 0);
  }
}

namespace {

HeadlessOptions WithScript(const std::string& keys, HeadlessOptions options) {
  std::string error;
  // A script that does not parse fails the test with the parser's message, but the machine is
  // still built.
  EXPECT_TRUE(ParseKeyScript(keys, options.script, error)) << error;
  return options;
}

}  // namespace

// The script is parsed into the options before the front end takes them, and the front end is
// declared before the machine because the machine is constructed from it.
HeadlessMachine::HeadlessMachine(const std::string& keys, HeadlessOptions options)
    : front_end(WithScript(keys, std::move(options))), machine(front_end) {}

}  // namespace twl::testkit
