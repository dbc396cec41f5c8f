// The programs' command line: --help and --version print and end with 0; they take no other
// argument, and a wrong one is one message and status 2. The help tells the window's keys and
// settings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace twl::testkit {
namespace {

struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

Output RunWith(const std::string& program, const std::string& args) {
  TempDir dir;
  const std::string command = "'" + ProgramPath(program) + "' " + args + " >'" + dir.File("out") +
                              "' 2>'" + dir.File("err") + "' </dev/null";
  // Without a display the programs would fail to open a window; these calls must not try.
  const std::string no_display = "env -u DISPLAY -u WAYLAND_DISPLAY -u TWL_DISPLAY " + command;
  const int raw = std::system(no_display.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir.File("out")),
          ReadFile(dir.File("err"))};
}

TEST(CommandLineTest, HelpAndVersionPrintAndEnd) {
  for (const std::string program : {"twl", "doclst"}) {
    const Output help = RunWith(program, "--help");
    EXPECT_EQ(help.status, 0) << program;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: " + program, 0), 0u) << help.out;
    for (const char* text :
         {"Ctrl+F5", "PrtSc", "TWL_FULLSCREEN=1", "TWL_SCALE=smooth", "TWL_SCALE=nearest",
          "TWL_CAPSLOCK=on", "TWL_SCREEN_PRINT_ASPECT=4:3", "TWL_DISPLAY=headless"}) {
      EXPECT_NE(help.out.find(text), std::string::npos) << program << " --help lacks " << text;
    }
    const Output version = RunWith(program, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out.rfind(program + " ", 0), 0u) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
  }
}

TEST(CommandLineTest, AnyOtherArgumentIsAWrongCommandLine) {
  const struct {
    const char* program;
    const char* args;
    const char* named;
  } cases[] = {
      {"twl", "DESIGN.T^W", "\"DESIGN.T^W\""},
      {"twl", "--fullscreen", "\"--fullscreen\""},
      {"twl", "--help extra", "\"extra\""},
      {"doclst", "--version 2", "\"2\""},
      {"doclst", "-x", "\"-x\""},
  };
  for (const auto& c : cases) {
    const Output run = RunWith(c.program, c.args);
    EXPECT_EQ(run.status, 2) << c.program << " " << c.args;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string(c.program) + ": unknown argument " + c.named, 0), 0u)
        << run.err;
  }
}

}  // namespace
}  // namespace twl::testkit
