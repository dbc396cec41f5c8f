// The delete dialogue: the chosen file's numbers shown, its deletion confirmed or refused, and
// another file deleted after it; the current design stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "disk_fixtures.h"
#include "machine_tools.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(DiskDeleteTest, ShowsTheFilesNumbersBeforeAsking) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "D{SNAP list}one\n{SNAP preview}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(ShowsScreen(run.Text("list"), "delete_list_one"));
  EXPECT_TRUE(ShowsScreen(run.Text("preview"), "delete_table_one"));
}

TEST(DiskDeleteTest, NoKeepsTheFileAndListsAgainYesDeletesItAndYesAgainListsWhatIsLeft) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  WriteFile(dir.File("TWO.T^W"), ZeroDesignText());
  const auto run =
      RunHeadless("twl", "Done\nn{SNAP no}one\n{SNAP asked}y{SNAP deleted}Y{SNAP next}QUIT\n", dir);
  EXPECT_EQ(run.status, 3);
  // "n": the list again, the file still in it.
  EXPECT_EQ(run.At("no", 1, 12, 34), "List of Threadwhirl files on Disk:");
  const std::string listed = run.At("no", 3, 1, 36);
  EXPECT_NE(listed.find("ONE     .T^W"), std::string::npos);
  EXPECT_NE(listed.find("TWO     .T^W"), std::string::npos);
  // "y": gone, said so, and the question for another.
  EXPECT_EQ(run.At("deleted", 17, 22, 37), "one.T^W  Data File Has Been DELETED !");
  EXPECT_EQ(run.At("deleted", 19, 22, 41), "Do You Want To DELETE Another File (Y/N)?");
  EXPECT_EQ(run.At("deleted", 9, 22, 35), run.At("asked", 9, 22, 35));  // the table stays
  // "Y": the list without it.
  EXPECT_EQ(run.At("next", 3, 1, 36), "TWO     .T^W      " + std::string(18, ' '));
  EXPECT_EQ(VisibleNames(dir.path()), std::set<std::string>{"TWO.T^W"});
  EXPECT_EQ(ReadFile(dir.File("TWO.T^W")), ZeroDesignText());
}

TEST(DiskDeleteTest, TheAnswersAndTheirWays) {
  const struct {
    std::string keys;  // after the name
    bool deleted;
    std::string ends_at;  // the text at row 4, column 22 of the last screen, or the list title
    int beeps;
  } cases[] = {
      {"q", false, " *  Threadwhirl Main Menu  *", 0},
      {"Q", false, " *  Threadwhirl Main Menu  *", 0},
      {"N", false, "", 0},
      {"x{F1}\nq", false, " *  Threadwhirl Main Menu  *", 3},
      {"Yn", true, " *  Threadwhirl Main Menu  *", 0},
      {"YN", true, " *  Threadwhirl Main Menu  *", 0},
      {"yq", true, " *  Threadwhirl Main Menu  *", 0},
      {"Yz\nQ", true, " *  Threadwhirl Main Menu  *", 2},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
    WriteFile(dir.File("TWO.T^W"), ZeroDesignText());
    const auto run = RunHeadless("twl", "Done\n" + c.keys + "{SNAP last}", dir);
    EXPECT_EQ(run.status, 3) << c.keys;
    EXPECT_EQ(FileExists(dir.File("ONE.T^W")), !c.deleted) << c.keys;
    EXPECT_TRUE(FileExists(dir.File("TWO.T^W"))) << c.keys;
    if (c.ends_at.empty()) {
      EXPECT_EQ(run.At("last", 1, 12, 34), "List of Threadwhirl files on Disk:") << c.keys;
    } else {
      EXPECT_EQ(run.At("last", 4, 22, 28), c.ends_at) << c.keys;
    }
    EXPECT_EQ(run.JsonNumber("last", "beeps"), c.beeps) << c.keys;
  }
}

TEST(DiskDeleteTest, AWrongKeyDrawsTheTableAgain) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "Done\nx{SNAP again}", dir);
  EXPECT_EQ(run.JsonNumber("again", "beeps"), 1);
  EXPECT_EQ(run.At("again", 15, 22, 37), " Is This The Data To DELETE (Y/N/Q) ?");
  EXPECT_EQ(run.At("again", 9, 22, 39), " Line No.1 Length ----------------  157");
}

TEST(DiskDeleteTest, AMissingNameIsToldAndTheDeleteListComesAgain) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run =
      RunHeadless("twl", "Dnone\n{SNAP missing}x{SNAP again}A+B\n{SNAP bad}x{SNAP again2}", dir);
  EXPECT_EQ(run.At("missing", 21, 26, 33), "Disk File Not Found - Enter Again");
  EXPECT_EQ(run.At("again", 19, 12, 32), "Enter Disk File Name To DELETE :");
  EXPECT_EQ(run.At("bad", 21, 26, 36), "Invalid Disk File Name - Enter Again");
  EXPECT_EQ(run.At("again2", 19, 12, 32), "Enter Disk File Name To DELETE :");
  EXPECT_TRUE(FileExists(dir.File("ONE.T^W")));
}

TEST(DiskDeleteTest, TheCurrentDesignAndItsNameStayAsTheyWere) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  WriteFile(dir.File("TWO.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "PBY\nDone\nyNS{SNAP table}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("table", 6, 19, 45), " *  Variables of NONAME.T^W  TWL Data File  *");
  EXPECT_EQ(run.At("table", 7, 30, 24), "Triangle Rotate Function");
  EXPECT_EQ(run.At("table", 9, 56, 3), " 0 ");
  // Palette 2 stays in force.
  EXPECT_EQ(run.Palette("table"),
            (std::vector<int>{0, 4, 44, 36, 52, 38, 46, 34, 50, 1, 9, 33, 29, 5, 45, 62}));
}

TEST(DiskDeleteTest, AReadOnlyFileIsKeptWithTheCodeASaveGives) {
  // A file marked read-only (no write bit set), in a folder the user may change: a save keeps
  // it (75), and so does a delete, with the same message; a link to it is judged by the file it
  // names. So for every user: as the user the tests run as (root too) and, run as root, as an
  // ordinary user.
  const std::string keys =
      "Dro\ny{SNAP refused}x{SNAP menu}L{WAIT 1}MY\nro\n{SNAP save}x"
      "Dlink\ny{SNAP link}xSY\nlink\n{SNAP link_save}";
  for (const bool unprivileged : {false, true}) {
    if (unprivileged && ::geteuid() != 0) continue;  // the same run as the one before
    SCOPED_TRACE(unprivileged ? "as an ordinary user" : "as the user the tests run as");
    TempDir dir;
    WriteFile(dir.File("RO.T^W"), OneLineDesignText());
    ::chmod(dir.File("RO.T^W").c_str(), 0444);
    std::filesystem::create_symlink("RO.T^W", dir.File("LINK.T^W"));
    const Result<HeadlessRun> run = unprivileged
                                        ? RunHeadlessUnprivileged("twl", keys, dir)
                                        : Result<HeadlessRun>(RunHeadless("twl", keys, dir));
    if (!run) {
      const std::string why = "not run as an ordinary user: " + run.message();
      if (MustRunAnyway(why)) ADD_FAILURE() << why;
      continue;
    }
    EXPECT_EQ(run->status, 3) << run->stderr_text;
    EXPECT_EQ(run->At("refused", 20, 26, 28), "Data Entry Error - Try Again");
    EXPECT_EQ(run->At("refused", 21, 26, 16), "Error Code = 75 ");
    EXPECT_EQ(run->At("refused", 17, 22, 36).find("DELETED"), std::string::npos);
    EXPECT_EQ(run->At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
    EXPECT_EQ(run->At("save", 21, 26, 16), "Error Code = 75 ");
    EXPECT_EQ(run->At("link", 21, 26, 16), "Error Code = 75 ");
    EXPECT_EQ(run->At("link", 17, 22, 36).find("DELETED"), std::string::npos);
    EXPECT_EQ(run->At("link_save", 21, 26, 16), "Error Code = 75 ");
    EXPECT_EQ(ReadFile(dir.File("RO.T^W")), OneLineDesignText());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("LINK.T^W")));
    EXPECT_EQ(VisibleNames(dir.path()), (std::set<std::string>{"LINK.T^W", "RO.T^W"}));
  }
}

TEST(DiskDeleteTest, AFolderThatRefusesChangesKeepsItsFilesFromSaveAndDelete) {
  // A folder the user may not change (root may change any): a file in it that anyone may write
  // is neither deleted nor replaced, and no new file is made there; each gives code 75. (A file
  // in the current folder, so that the delete dialogue has a list to show.)
  TempDir dir;
  WriteFile(dir.File("HERE.T^W"), OneLineDesignText());
  std::filesystem::create_directory(dir.File("RO"));
  WriteFile(dir.File("RO/OLD.T^W"), OneLineDesignText());
  ::chmod(dir.File("RO/OLD.T^W").c_str(), 0666);
  ::chmod(dir.File("RO").c_str(), 0555);
  const Result<HeadlessRun> run = RunHeadlessUnprivileged(
      "twl", "DRO\\OLD\ny{SNAP delete}xSY\nRO\\OLD\n{SNAP replace}xSY\nRO\\NEW\n{SNAP new}", dir);
  ::chmod(dir.File("RO").c_str(), 0755);
  if (!run) {
    if (MustRunAnyway(run.message())) FAIL() << run.message();
    GTEST_SKIP() << run.message();
  }
  EXPECT_EQ(run->status, 3) << run->stderr_text;
  for (const std::string snapshot : {"delete", "replace", "new"}) {
    EXPECT_EQ(run->At(snapshot, 20, 26, 28), "Data Entry Error - Try Again") << snapshot;
    EXPECT_EQ(run->At(snapshot, 21, 26, 16), "Error Code = 75 ") << snapshot;
  }
  EXPECT_EQ(VisibleNames(dir.File("RO")), std::set<std::string>{"OLD.T^W"});
  EXPECT_EQ(ReadFile(dir.File("RO/OLD.T^W")), OneLineDesignText());
}

}  // namespace
}  // namespace twl::testkit
