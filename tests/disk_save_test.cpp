// The save dialogue, driven as a user drives it: from the data table's "Y" to the file on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/screens.h"
#include "disk_fixtures.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// A triangle of lengths 120 and 120, 5 rotations, index 4, colours 6 8 12 8 (16 ends the
// list), drawn; "M" during the view delay brings the data table.
const std::string kDrawTriangle = "T120\n120\n5\n4\n6\n8\n12\n8\n16\nY\n{WAIT 1}M";
// From the main menu straight to the data table of the design in memory, and its "Y".
const std::string kSaveFromMenu = "SY\n";

std::string Pad(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

TEST(DiskSaveTest, SavesTheDrawnDesignUnderTheTypedNameOverTheDataTable) {
  TempDir dir;
  const auto run = RunHeadless(
      "twl", kDrawTriangle + "{SNAP table}Y\n{SNAP save}example\n{SNAP menu}S{SNAP again}", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  // The prompt and the blue box stand below the table, which stays on the screen.
  EXPECT_EQ(run.At("save", 17, 20, 31), "Enter Up To 8 Letter File Name:");
  EXPECT_EQ(run.At("save", 17, 52, 8 * 3), "████████");  // 8 full blocks, 3 bytes each in UTF-8
  EXPECT_GE(run.CellPixels("save", 17, 52, 1), 100);
  EXPECT_GE(run.CellPixels("save", 17, 59, 1), 100);
  for (int row = 6; row <= 13; ++row) EXPECT_EQ(run.Row("save", row), run.Row("table", row));
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");

  // The file holds the 22 numbers; the code that ended the colour list stands in position 5.
  std::vector<std::string> lines = {" 1010 ", " 120 ", " 120 ", " 5 ", " 4 ", " 4 ",
                                    " 6 ",    " 8 ",   " 12 ",  " 8 ", " 16 "};
  lines.resize(22, " 0 ");
  EXPECT_EQ(VisibleNames(dir.path()), std::set<std::string>{"EXAMPLE.T^W"});
  EXPECT_EQ(ReadFile(dir.File("EXAMPLE.T^W")), DesignFileText(lines));
  // The design now carries the name as typed.
  EXPECT_NE(run.Row("again", 6).find(" *  Variables of example.T^W  TWL Data File  *"),
            std::string::npos);
}

TEST(DiskSaveTest, QuitAndMenuWriteNothingAndOtherNamesAreTakenAsTheyStand) {
  const struct {
    std::string name;
    std::string file;  // empty: none written
  } cases[] = {
      {"QUIT", ""},   {"MENU", ""},           {"quit", ""},
      {"menu", ""},   {"Quit", "QUIT.T^W"},   {"ABCDEFGH", "ABCDEFGH.T^W"},
      {"1", "1.T^W"}, {"x-y_z", "X-Y_Z.T^W"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto run = RunHeadless("twl", kSaveFromMenu + c.name + "\n{SNAP after}", dir);
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_EQ(run.At("after", 4, 22, 28), " *  Threadwhirl Main Menu  *") << c.name;
    if (c.file.empty()) {
      EXPECT_TRUE(VisibleNames(dir.path()).empty()) << c.name;
    } else {
      EXPECT_EQ(VisibleNames(dir.path()), std::set<std::string>{c.file}) << c.name;
      // Saved before anything was drawn: the numbers the data table shows.
      EXPECT_EQ(ReadFile(dir.File(c.file)), StartDesignText()) << c.name;
    }
  }
}

TEST(DiskSaveTest, EmptyAndLongNamesAreToldOverTheWarningLinesAndAskedAgain) {
  TempDir dir;
  const auto run = RunHeadless(
      "twl", kSaveFromMenu + "\n{SNAP empty}x{SNAP again}ABCDEFGHI\n{SNAP long}x{SNAP third}ok\n",
      dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.Row("empty", 21),
            Pad(std::string(25, ' ') + "Must Use One Letter - File Name...   "));
  EXPECT_EQ(run.Row("empty", 22),
            Pad(std::string(25, ' ') + "Press Any Key to Continue          "));
  // The prompt and box again on the same screen, the table still above.
  EXPECT_EQ(run.At("again", 17, 52, 24), "████████");
  EXPECT_EQ(run.Row("again", 9), run.Row("empty", 9));
  EXPECT_EQ(run.Row("long", 21),
            Pad(std::string(25, ' ') + "ABCDEFGHI Is More Than 8 Letters    "));
  EXPECT_EQ(run.At("third", 17, 20, 31), "Enter Up To 8 Letter File Name:");
  EXPECT_EQ(VisibleNames(dir.path()), std::set<std::string>{"OK.T^W"});
}

TEST(DiskSaveTest, ThroughAFolderOnlyTheFilesOwnNameHoldsUpTo8Letters) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("SUB"));
  const auto through = RunHeadless(
      "twl", kSaveFromMenu + "SUB\\ABCDEFGHI\n{SNAP long}xSUB\\ABCDEFGH\n{SNAP menu}", dir);
  EXPECT_EQ(through.Row("long", 21),
            Pad(std::string(25, ' ') + "SUB\\ABCDEFGHI Is More Than 8 Letters    "));
  EXPECT_EQ(through.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(VisibleNames(dir.File("SUB")), std::set<std::string>{"ABCDEFGH.T^W"});
  EXPECT_EQ(ReadFile(dir.File("SUB/ABCDEFGH.T^W")), StartDesignText());
}

TEST(DiskSaveTest, AnExistingFileIsReplacedSilentlyUnderItsOwnName) {
  TempDir dir;
  WriteFile(dir.File("old.t^w"), "whatever stood here before");
  const auto run = RunHeadless("twl", kSaveFromMenu + "OLD\n{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(VisibleNames(dir.path()), std::set<std::string>{"old.t^w"});
  EXPECT_EQ(ReadFile(dir.File("old.t^w")), StartDesignText());
}

TEST(DiskSaveTest, ANameTheSystemRefusesIsToldBlankedAndAskedForAgain) {
  TempDir dir;
  WriteFile(dir.File("A.T^W"), "kept");
  const auto run = RunHeadless(
      "twl", kSaveFromMenu + "A+B\n{SNAP bad}x{SNAP again}A B\n{SNAP bad2}xGOOD\n{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("bad", 21, 26, 36), "Invalid Disk File Name - Enter Again");
  EXPECT_EQ(run.At("bad", 22, 26, 25), "Press Any Key to Continue");
  EXPECT_EQ(run.At("again", 21, 26, 37), std::string(37, ' '));
  EXPECT_EQ(run.At("again", 22, 26, 26), std::string(26, ' '));
  EXPECT_EQ(run.At("again", 17, 20, 31), "Enter Up To 8 Letter File Name:");
  EXPECT_EQ(run.Row("again", 9), run.Row("bad", 9));  // the table is still there
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(VisibleNames(dir.path()), (std::set<std::string>{"A.T^W", "GOOD.T^W"}));
  EXPECT_EQ(ReadFile(dir.File("A.T^W")), "kept");
}

TEST(DiskSaveTest, AMissingFolderInTheNameLeadsBackToTheMenu) {
  TempDir dir;
  const auto run = RunHeadless("twl", kSaveFromMenu + "NODIR\\X\n{SNAP path}x{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("path", 21, 26, 32), "Invalid Disk Path - Check Drives");
  EXPECT_EQ(run.At("path", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_TRUE(VisibleNames(dir.path()).empty());
}

// A full disk: every file this process writes is limited to a few bytes while the save runs,
// so the designer's write fails as on a full disk (the signal of the limit ignored, as the
// designer ignores it).
TEST(DiskSaveTest, AFullDiskShowsCode61AndKeepsTheOldFileWithNothingBeside) {
  TempDir dir;
  const std::string old_contents = OneLineDesignText();
  WriteFile(dir.File("KEEP.T^W"), old_contents);
  const ScopedCurrentDirectory in_dir(dir.path());
  DesignerInProcess designer("KEEP\n");
  designer.program().DesignRecord[1] = 1010;
  int status = 0;
  {
    void (*previous_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 60;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    status = designer.RunScreens({SaveDialogue});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
  }
  EXPECT_EQ(status, 3);  // the script ran out at the error message's wait
  EXPECT_EQ(designer.At(20, 26, 28), "Data Entry Error - Try Again");
  EXPECT_EQ(designer.At(21, 26, 16), "Error Code = 61 ");
  EXPECT_EQ(designer.At(22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_FALSE(designer.machine().FileIsOpen());
  EXPECT_EQ(designer.program().DataFileName, "KEEP.T^W");
  std::set<std::string> all;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    all.insert(entry.path().filename().string());
  }
  EXPECT_EQ(all, std::set<std::string>{"KEEP.T^W"});
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), old_contents);
}

}  // namespace
}  // namespace twl::testkit
