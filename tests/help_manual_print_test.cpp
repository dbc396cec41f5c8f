// The manual print page: the answers to its question, and the manual printer DOCLST started as
// a real child program, coming back to the help menu one second after it ends; a command
// interpreter or a DOCLST that cannot be found is told with the general message, and does not
// end the designer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/screens.h"
#include "help_test_kit.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

std::string Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return std::to_string(count);
}

const std::string kQuestion = "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ? ";

TEST(HelpManualPrintTest, AnswersToTheQuestion) {
  enum class Leads { kChild, kHelpMenu, kAskAgain };
  using enum Leads;
  const struct {
    std::string typed;
    Leads leads;
    int beeps;
  } cases[] = {
      {"y", kChild, 0},         {"Y", kChild, 0},    {" Y", kChild, 0},   {"n", kHelpMenu, 0},
      {"N", kHelpMenu, 0},      {"q", kHelpMenu, 0}, {"Q", kHelpMenu, 0}, {"YES", kAskAgain, 1},
      {"yy", kAskAgain, 1},     {"", kAskAgain, 0},  {"Z", kAskAgain, 0}, {"1", kAskAgain, 0},
      {"YES\nn", kHelpMenu, 1}, {"Z\ny", kChild, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    TempDir dir;
    // A command interpreter that notes how it was called, so the start of the child shows.
    const std::string shell = dir.File("shell.sh");
    WriteFile(shell, "#!/bin/sh\nprintf '%s|' \"$@\" >> " + dir.File("calls") + "\n");
    std::filesystem::permissions(shell, std::filesystem::perms::owner_all);
    ScopedEnv env("SHELL", shell);

    DesignerInProcess kit(c.typed + "\n");
    const auto outcome = kit.RunUntil({ShowManualPrintPage}, ShowHelpMenu);
    EXPECT_EQ(kit.beeps(), c.beeps);
    EXPECT_EQ(outcome.reached_main_menu, c.leads != kAskAgain);  // here: the help menu
    EXPECT_EQ(ReadFile(dir.File("calls")), c.leads == kChild ? "-c|DOCLST|" : "");
    if (c.leads == kChild) {
      // The help menu follows one second (18 ticks) after the child has ended.
      EXPECT_NEAR(kit.now_seconds(), 18 / 18.2065, 1e-3);
    }
    if (c.leads == kAskAgain) {
      // Asked again: six blanks wipe columns 55 to 60 (the prompt's end, its "? " and the
      // first two typed characters), the prompt is written anew and the cursor waits after it.
      EXPECT_EQ(kit.Row(15).substr(0, 60), FullRow(kQuestion, 3).substr(0, 60));
      EXPECT_EQ(kit.screen().cursor_column(), 59);
    }
  }
}

TEST(HelpManualPrintTest, YesRunsTheRealManualPrinterAndTheHelpMenuFollows) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "HM{SNAP page}y\n{SNAP back}", dir, {{"SHELL", "/bin/sh"}});
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("page"), "help_manual_print"));
  // The child printed the whole manual and showed its closing screen.
  const std::string printed = ReadFile(dir.File(".printer"));
  EXPECT_EQ(Count(printed, "\r\n"), "660");
  ASSERT_TRUE(run.Has("child-end")) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("child-end"), "manual_printer_done"));
  EXPECT_NE(run.Json("child-end").find("\"mode\": \"text\""), std::string::npos);
  // The designer's own screen again: the help menu in graphics mode, a second later.
  EXPECT_TRUE(ShowsScreen(run.Text("back"), "help_menu"));
  EXPECT_NE(run.Json("back").find("\"mode\": \"graphics\""), std::string::npos);
  EXPECT_EQ(run.JsonNumber("back", "text_color"), 14);
  EXPECT_EQ(run.JsonNumber("back", "beeps"), 0);
  EXPECT_NE(run.Json("back").find("\"time\": 0.98"), std::string::npos) << run.Json("back");
}

TEST(HelpManualPrintTest, TheChildReadsItsOwnKeysAndEndsFromItsRecoveryPage) {
  TempDir dir;
  WriteFile(dir.File("child.keys"), "{SNAP recovery}q{SNAP beeped}N");
  const HeadlessRun run = RunHeadless("twl", "HMy\n{SNAP back}", dir,
                                      {{"SHELL", "/bin/sh"},
                                       {"TWL_PRINTER", dir.File("no/such/folder/printer")},
                                       {"TWL_CHILD_KEYS", dir.File("child.keys")}});
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("child-recovery", 20, 26, 32), "Printer Not Ready - Check Set-up");
  EXPECT_EQ(run.JsonNumber("child-beeped", "beeps"), 1);
  EXPECT_EQ(run.At("back", 4, 22, 31), "    *  TWL  Help Screen Menu  *");
}

TEST(HelpManualPrintTest, APrinterCommandThatQuitsEarlyGivesTheChildsRecoveryPage) {
  TempDir dir;
  WriteFile(dir.File("child.keys"), "{SNAP recovery}N");
  const HeadlessRun run = RunHeadless("twl", "HMy\n{SNAP back}", dir,
                                      {{"SHELL", "/bin/sh"},
                                       {"TWL_PRINTER", "|head -c 100 >/dev/null"},
                                       {"TWL_CHILD_KEYS", dir.File("child.keys")}});
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("child-recovery", 20, 26, 32), "Printer Not Ready - Check Set-up");
  EXPECT_EQ(run.Text("child-end").find("Done with manual print-out"), std::string::npos);
  EXPECT_EQ(run.At("back", 4, 22, 31), "    *  TWL  Help Screen Menu  *");
}

TEST(HelpManualPrintTest, AnInterpreterThatCannotBeStartedIsReportedAndTheDesignerGoesOn) {
  // No interpreter named (an empty SHELL counts as none), one that does not exist, and one that
  // starts but cannot run DOCLST (it ends with 127, as when it finds no such program).
  TempDir scripts;
  const std::string not_found = scripts.File("not-found.sh");
  WriteFile(not_found, "#!/bin/sh\necho \"$2: not found\" >&2\nexit 127\n");
  std::filesystem::permissions(not_found, std::filesystem::perms::owner_all);
  for (const auto& [shell, code] : {std::pair<std::string, std::string>{"", " 5 "},
                                    {"/no/such/shell", " 53 "},
                                    {"/nonexistent", " 53 "},
                                    {not_found, " 53 "}}) {
    SCOPED_TRACE("SHELL=" + shell);
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("twl", "HMy\n{SNAP message}x{SNAP main}", dir, {{"SHELL", shell}});
    ASSERT_EQ(run.status, 3) << run.stderr_text;
    EXPECT_EQ(run.At("message", 20, 26, 28), "Data Entry Error - Try Again");
    EXPECT_EQ(run.At("message", 21, 26, 12 + static_cast<int>(code.size())), "Error Code =" + code);
    EXPECT_EQ(run.At("message", 22, 26, 31), "Press Any Key to Return to Menu");
    EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
    EXPECT_FALSE(FileExists(dir.File(".printer")));
  }
}

TEST(HelpManualPrintTest, AMissingManualPrinterIsReportedAsOneThatCannotBeStarted) {
  // A designer installed without DOCLST beside it: the interpreter does not find the command,
  // says so on its error output and ends with 127; the designer tells it on its screen as it
  // tells an interpreter that cannot be started, and goes on at the main menu.
  TempDir dir;
  const std::filesystem::path lonely = std::filesystem::path(dir.path()) / "bin" / "twl";
  std::filesystem::create_directories(lonely.parent_path());
  std::filesystem::copy_file(ProgramPath("twl"), lonely);
  const std::string relative = std::filesystem::relative(lonely, TWL_BINARY_DIR).string();
  const HeadlessRun run = RunHeadless(relative, "HMy\n{SNAP back}x{SNAP main}", dir,
                                      {{"SHELL", "/bin/sh"}, {"PATH", "/usr/bin:/bin"}});
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_NE(run.stderr_text.find("DOCLST"), std::string::npos) << run.stderr_text;
  EXPECT_FALSE(run.Has("child-end"));
  EXPECT_EQ(run.At("back", 20, 26, 28), "Data Entry Error - Try Again");
  EXPECT_EQ(run.At("back", 21, 26, 16), "Error Code = 53 ");
  EXPECT_EQ(run.At("back", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

}  // namespace
}  // namespace twl::testkit
