// Starting a child program through the command interpreter named by SHELL: the failures when
// there is none or it cannot be started, the wait for its end, and what the child gets: the
// programs' own folder first on PATH, a headless display like its parent's, the ordinary
// signal defaults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/headless/headless_front_end.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

int StartFailure(const std::optional<std::string>& shell) {
  ScopedEnv env("SHELL", shell);
  HeadlessMachine m;
  return FailureCode([&] { return m.machine.RunChildProgram("true"); });
}

TEST(ChildProgramTest, AnInterpreterThatIsNotNamedOrCannotBeStartedFails) {
  TempDir dir;
  WriteFile(dir.File("not-executable"), "echo never\n");
  EXPECT_EQ(StartFailure(std::nullopt), 5);
  EXPECT_EQ(StartFailure(""), 5);
  EXPECT_EQ(StartFailure(dir.File("no-such-shell")), 53);
  EXPECT_EQ(StartFailure(dir.File("not-executable")), 53);
  EXPECT_EQ(StartFailure("/bin/sh"), 0);
}

TEST(ChildProgramTest, ACommandTheInterpreterCannotRunFailsAndAnyOtherEndIsTheChilds) {
  TempDir dir;
  WriteFile(dir.File("not-executable"), "echo never\n");
  ScopedEnv env("SHELL", "/bin/sh");
  const struct {
    std::string command;
    int code;
  } cases[] = {
      {"twl-no-such-program", 53},       // the interpreter finds nothing: 127
      {dir.File("not-executable"), 53},  // found, but it cannot start it: 126
      {"exit 127", 53},
      {"exit 126", 53},
      {"exit 125", 0},
      {"exit 1", 0},
      {"kill -KILL $$", 0},  // ended by a signal: it ran
  };
  for (const auto& c : cases) {
    HeadlessMachine m;
    EXPECT_EQ(FailureCode([&] { return m.machine.RunChildProgram(c.command); }), c.code)
        << c.command;
  }
}

TEST(ChildProgramTest, AnInterpreterNamedWithoutAFolderIsFoundOnThePathNotHere) {
  TempDir dir;
  // A file of that name in the current directory is never the one that runs.
  WriteFile(dir.File("sh"), "#!/bin/sh\n: > " + dir.File("wrong") + "\n");
  std::filesystem::permissions(dir.File("sh"), std::filesystem::perms::owner_all);
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  ScopedEnv env("SHELL", "sh");
  ScopedEnv path("PATH", "/usr/bin:/bin");
  HeadlessMachine m;
  EXPECT_TRUE(m.machine.RunChildProgram("echo right > " + dir.File("right")));
  std::filesystem::current_path(here);
  EXPECT_EQ(ReadFile(dir.File("right")), "right\n");
  EXPECT_FALSE(FileExists(dir.File("wrong")));
}

TEST(ChildProgramTest, TheChildRunsToItsEndWhateverItsStatus) {
  TempDir dir;
  ScopedEnv env("SHELL", "/bin/sh");
  HeadlessMachine m;
  EXPECT_TRUE(m.machine.RunChildProgram("sleep 0.2; echo done > " + dir.File("out") + "; exit 7"));
  EXPECT_EQ(ReadFile(dir.File("out")), "done\n");
}

TEST(ChildProgramTest, TheChildFindsTheProgramsFolderFirstAndAHeadlessDisplay) {
  TempDir dir;
  ScopedEnv env("SHELL", "/bin/sh");
  ScopedEnv path("PATH", "/usr/bin:/bin");
  // The parent ignores a broken pipe; the child must get the ordinary default back.
  const auto old_pipe = std::signal(SIGPIPE, SIG_IGN);
  const auto old_size = std::signal(SIGXFSZ, SIG_IGN);
  HeadlessMachine m("", {{}, dir.File("snaps"), "", dir.File("child.keys")});
  EXPECT_TRUE(m.machine.RunChildProgram(
      "printf '%s\\n' \"$PATH\" \"$TWL_DISPLAY\" \"$TWL_KEYS\" \"$TWL_SNAPSHOTS\" "
      "\"$TWL_SNAPSHOT_PREFIX\" > " +
      dir.File("env") + "; grep SigIgn /proc/$$/status >> " + dir.File("env")));
  std::signal(SIGPIPE, old_pipe);
  std::signal(SIGXFSZ, old_size);

  std::istringstream lines(ReadFile(dir.File("env")));
  std::string child_path, display, keys, snapshots, prefix, ignored;
  std::getline(lines, child_path);
  std::getline(lines, display);
  std::getline(lines, keys);
  std::getline(lines, snapshots);
  std::getline(lines, prefix);
  std::getline(lines, ignored);
  const std::string own_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(child_path, own_folder + ":/usr/bin:/bin");
  EXPECT_EQ(display, "headless");
  EXPECT_EQ(keys, dir.File("child.keys"));
  EXPECT_EQ(snapshots, dir.File("snaps"));
  EXPECT_EQ(prefix, "child-");
  // SigIgn is a hexadecimal mask; bit n-1 stands for signal n.
  ASSERT_EQ(ignored.rfind("SigIgn:", 0), 0u) << ignored;
  const unsigned long long mask = std::stoull(ignored.substr(7), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGPIPE - 1)), 0u);
  EXPECT_EQ(mask & (1ull << (SIGXFSZ - 1)), 0u);
}

}  // namespace
}  // namespace twl::testkit
