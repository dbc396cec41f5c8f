// The get dialogue: a design file chosen from the list is read, becomes the current design and
// is drawn; names that are missing, refused or badly formed, and files that are short or hold
// too large a number, lead where the user expects.
#include <gtest/gtest.h>

#include <array>

#include "disk_fixtures.h"
#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

const std::vector<int> kStandardPalette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

std::string Numbers(const std::string& first_two) {
  std::vector<std::string> lines = {" 1010 ", first_two, " 100 ", " 2 ",
                                    " 4 ",    " 2 ",     " 9 ",   " 12 "};
  lines.resize(22, " 0 ");
  return DesignFileText(lines);
}

// How many pixels of each attribute a snapshot shows.
std::array<int, 16> AttributeCounts(const HeadlessRun& run, const std::string& snap) {
  std::array<int, 16> counts{};
  for (std::uint8_t a : run.Attributes(snap)) ++counts[a & 15];
  return counts;
}

// The data table of the one-line design file got as "one".
void ExpectOneLineTable(const HeadlessRun& run, const std::string& snap) {
  EXPECT_EQ(run.At(snap, 6, 19, 42), " *  Variables of one.T^W  TWL Data File  *");
  EXPECT_EQ(run.At(snap, 7, 30, 24), "One Line Rotate Function");
  EXPECT_EQ(run.At(snap, 9, 56, 5), " 157 ");
  EXPECT_EQ(run.At(snap, 11, 56, 3), " 1 ");
  EXPECT_EQ(run.At(snap, 13, 56, 3), " 3 ");
}

TEST(DiskGetTest, AOneLineFileIsLoadedAndDrawnAndBecomesTheCurrentDesign) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "G{SNAP list}one\n{WAIT 1}{SNAP drawn}M{SNAP table}", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_TRUE(ShowsScreen(run.Text("list"), "get_list_one"));
  // The drawing: chords in the file's colours 9, 10 and 12 cover the circle.
  const std::vector<std::uint8_t> pixels = run.Attributes("drawn");
  ASSERT_EQ(pixels.size(), 640u * 350u);
  const std::array<int, 16> counts = AttributeCounts(run, "drawn");
  for (int attribute : {9, 10, 12}) EXPECT_GT(counts[attribute], 100) << attribute;
  EXPECT_EQ(counts[1] + counts[2] + counts[4], 0);
  EXPECT_EQ(run.Palette("drawn"), kStandardPalette);
  // The data table shows the file's numbers under the name as typed.
  ExpectOneLineTable(run, "table");
}

TEST(DiskGetTest, AFileWithLineFeedsAloneIsDrawnLikeItsTwin) {
  // As an editor of this system writes it: no carriage return anywhere.
  TempDir dir;
  std::string lf_only = OneLineDesignText();
  for (std::size_t at; (at = lf_only.find('\r')) != std::string::npos;) lf_only.erase(at, 1);
  WriteFile(dir.File("TWIN.T^W"), OneLineDesignText());
  WriteFile(dir.File("UNIX.T^W"), lf_only);
  const auto run = RunHeadless(
      "twl",
      "Gtwin\n{WAIT 1}{SNAP twin}M{SNAP twin-table}N\nGunix\n{WAIT 1}{SNAP unix}M{SNAP unix-table}",
      dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("unix-table", 9, 56, 5), " 157 ");
  EXPECT_EQ(run.Attributes("unix"), run.Attributes("twin"));
  for (int row = 9; row <= 13; ++row) {
    EXPECT_EQ(run.Row("unix-table", row), run.Row("twin-table", row)) << row;
  }
}

TEST(DiskGetTest, AFileOfNoDesignTypeIsRefusedAndTheDesignInMemoryStays) {
  // A file of 22 zeros (as a save before any drawing once wrote) and other types no drawing
  // knows: told over the list, the get dialogue again after a key, the program still running
  // with the design drawn before.
  for (const char* type : {" 0 ", " 1011 ", " 1020.6 ", " -1010 "}) {
    SCOPED_TRACE(type);
    TempDir dir;
    WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
    std::string bad = OneLineDesignText();
    bad.replace(0, bad.find("\r\n"), type);
    WriteFile(dir.File("ZERO.T^W"), bad);
    const auto run = RunHeadless(
        "twl", "Gone\n{WAIT 1}MN\nGzero\n{SNAP refused}x{SNAP again}QUIT\nS{SNAP table}", dir);
    EXPECT_EQ(run.status, 3) << run.stderr_text;
    EXPECT_EQ(run.At("refused", 21, 26, 33), "Not a TWL Data File - Enter Again");
    EXPECT_EQ(run.At("refused", 22, 26, 25), "Press Any Key to Continue");
    EXPECT_EQ(run.At("again", 1, 12, 34), "List of Threadwhirl files on Disk:");
    EXPECT_EQ(run.At("again", 19, 12, 37), "Enter Only Disk File Name, not .T^W :");
    ExpectOneLineTable(run, "table");
  }
}

TEST(DiskGetTest, AGetThatFailsHalfWayLeavesTheDesignAndItsRecordAsTheyWere) {
  // Too few numbers (62) or one too large (6): the data table shows the design got before,
  // and a save writes exactly that design, not a mixture.
  for (const std::string& content :
       {std::string("1030\r\n50\r\n"),
        std::string(" 40000 \r\n 50 \r\n") + OneLineDesignText().substr(15)}) {
    SCOPED_TRACE(content.substr(0, 12));
    TempDir dir;
    WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
    WriteFile(dir.File("BAD.T^W"), content);
    const auto run = RunHeadless(
        "twl", "Gone\n{WAIT 1}MN\nGbad\n{SNAP failed}xS{SNAP table}Y\nsaved\nL{WAIT 1}{SNAP drawn}",
        dir);
    EXPECT_EQ(run.status, 3) << run.stderr_text;
    ExpectOneLineTable(run, "table");
    EXPECT_EQ(ReadFile(dir.File("SAVED.T^W")), OneLineDesignText());
    EXPECT_EQ(ReadFile(dir.File("BAD.T^W")), content);
    // "L" draws the design got before, in its own colours.
    const std::array<int, 16> counts = AttributeCounts(run, "drawn");
    for (int attribute : {9, 10, 12}) EXPECT_GT(counts[attribute], 100) << attribute;
  }
}

TEST(DiskGetTest, NamesBeyondAsciiAreTheHostsUtf8Names) {
  // The machine's code page on the screen, UTF-8 on the disk, both ways: a host file "é" is
  // listed and got as "é", a save as "Ü" makes a file a file manager shows as "Ü". Names the
  // code page cannot show (a Polish "ł", bytes that are no UTF-8) are left out of the list.
  TempDir dir;
  WriteFile(dir.File("\xC3\xA9.T^W"), OneLineDesignText());  // é
  WriteFile(dir.File("\xC5\x82.T^W"), ZeroDesignText());     // ł
  WriteFile(dir.File("\x9A.T^W"), ZeroDesignText());         // Ü in the code page, raw
  const auto run = RunHeadless(
      "twl", "G{SNAP list}\xC3\xA9\n{WAIT 1}M{SNAP table}Y\n\xC3\x9C\n{SNAP saved}Gx{SNAP again}",
      dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.Row("list", 3), "\xC3\xA9       .T^W      " + std::string(62, ' '));
  EXPECT_EQ(run.Row("table", 9).substr(55, 5), " 157 ");
  EXPECT_EQ(ReadFile(dir.File("\xC3\x9C.T^W")), OneLineDesignText());
  // Listed again with the new file, still without the two the code page cannot show.
  const std::string listed = run.Row("again", 3);
  EXPECT_NE(listed.find("\xC3\xA9       .T^W"), std::string::npos) << listed;
  EXPECT_NE(listed.find("\xC3\x9C       .T^W"), std::string::npos) << listed;
  EXPECT_EQ(listed.find(".T^W", listed.find(".T^W", listed.find(".T^W") + 1) + 1),
            std::string::npos)
      << listed;
}

TEST(DiskGetTest, AMissingNameIsToldAndTheListComesAgain) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "Gnone\n{SNAP missing}x{SNAP again}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("missing", 21, 26, 33), "Disk File Not Found - Enter Again");
  EXPECT_EQ(run.At("missing", 22, 26, 25), "Press Any Key to Continue");
  EXPECT_EQ(run.At("again", 1, 12, 34), "List of Threadwhirl files on Disk:");
  EXPECT_EQ(run.At("again", 3, 1, 12), "ONE     .T^W");
  EXPECT_EQ(run.At("again", 21, 26, 33), std::string(33, ' '));
}

TEST(DiskGetTest, EmptyLongAndRefusedNamesAreToldAndTheListComesAgain) {
  const struct {
    std::string name;
    int row;
    std::string message;
  } cases[] = {
      {"", 21, "Must Use One Letter - File Name...    "},
      {"ABCDEFGHI", 21, "ABCDEFGHI Is More Than 8 Letters "},
      {"SUB\\ABCDEFGHI", 21, "SUB\\ABCDEFGHI Is More Than 8 Letters "},
      {"..\\SUB/ABCDEFGHI", 21, "..\\SUB/ABCDEFGHI Is More Than 8 Letters "},
      // A folder's name is judged as every name is: the system refuses it.
      {"FOLDERNAME\\A", 21, "Invalid Disk File Name - Enter Again"},
      {"A B", 21, "Invalid Disk File Name - Enter Again"},
      {"A*", 21, "Invalid Disk File Name - Enter Again"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
    const auto run = RunHeadless("twl", "G" + c.name + "\n{SNAP told}x{SNAP again}", dir);
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_EQ(run.At("told", c.row, 26, static_cast<int>(c.message.size())), c.message) << c.name;
    EXPECT_EQ(run.At("told", 22, 26, 26), "Press Any Key to Continue ") << c.name;
    EXPECT_EQ(run.At("again", 3, 1, 12), "ONE     .T^W") << c.name;
    EXPECT_EQ(run.At("again", 19, 12, 37), "Enter Only Disk File Name, not .T^W :") << c.name;
  }
}

TEST(DiskGetTest, ANameThroughFoldersHoldsUpTo8LettersInItsOwnPart) {
  // Longer than 8 altogether, but the file's own name has 8: it is got, saved and deleted.
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  std::filesystem::create_directories(dir.File("SUB"));
  WriteFile(dir.File("SUB/ABCDEFGH.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl",
                               "GSUB\\ABCDEFGH\n{WAIT 1}M{SNAP got}Y\nSUB/ABCDEFG1\n{SNAP saved}"
                               "DSUB\\ABCDEFGH\ny{SNAP deleted}",
                               dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("got", 6, 19, 51), " *  Variables of SUB\\ABCDEFGH.T^W  TWL Data File  *");
  EXPECT_EQ(run.At("got", 7, 30, 24), "One Line Rotate Function");
  EXPECT_EQ(run.At("saved", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(run.At("deleted", 17, 22, 46), "SUB\\ABCDEFGH.T^W  Data File Has Been DELETED !");
  EXPECT_EQ(VisibleNames(dir.File("SUB")), std::set<std::string>{"ABCDEFG1.T^W"});
  EXPECT_EQ(ReadFile(dir.File("SUB/ABCDEFG1.T^W")), OneLineDesignText());
}

TEST(DiskGetTest, QuitAndMenuReturnToTheMenuAndOtherCasesAreNames) {
  TempDir dir;
  WriteFile(dir.File("QUIT.T^W"), OneLineDesignText());
  const auto quit = RunHeadless("twl", "GQUIT\n{SNAP menu}Gmenu\n{SNAP menu2}", dir);
  EXPECT_EQ(quit.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(quit.At("menu2", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  const auto named = RunHeadless("twl", "GQuit\n{WAIT 1}M{SNAP table}", dir);
  EXPECT_EQ(named.At("table", 6, 19, 43), " *  Variables of Quit.T^W  TWL Data File  *");
}

TEST(DiskGetTest, AShortFileIsCode62AndIsClosedSoTheNextGetWorks) {
  TempDir dir;
  WriteFile(dir.File("SHORT.T^W"), "1020 157 0 1 0 3 9 10 12 16 0 0 0 0 0 0 0 0 0 0 0");
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run =
      RunHeadless("twl", "Gshort\n{SNAP short}x{SNAP menu}Gone\n{WAIT 1}M{SNAP table}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("short", 20, 26, 28), "Data Entry Error - Try Again");
  EXPECT_EQ(run.At("short", 21, 26, 16), "Error Code = 62 ");
  EXPECT_EQ(run.At("short", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(run.At("table", 6, 19, 42), " *  Variables of one.T^W  TWL Data File  *");
}

TEST(DiskGetTest, ANumberThatDoesNotFitIsAnOverflowAndLeadsToTheMenu) {
  for (const char* number : {" 40000 ", " 1E+39 "}) {
    TempDir dir;
    WriteFile(dir.File("BIG.T^W"), Numbers(number));
    const auto run = RunHeadless("twl", "Gbig\n{SNAP big}x{SNAP menu}", dir);
    EXPECT_EQ(run.status, 3) << number;
    EXPECT_EQ(run.At("big", 20, 26, 38), "Calculation Overflow Error - Try Again") << number;
    EXPECT_EQ(run.At("big", 21, 26, 36), "Reduce Value for Number of Rotations") << number;
    EXPECT_EQ(run.At("big", 22, 26, 31), "Press Any Key to Return to Menu") << number;
    EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *") << number;
  }
}

TEST(DiskGetTest, NoDesignFileAtAllLeadsToTheMenu) {
  TempDir dir;
  WriteFile(dir.File("OTHER.TXT"), "");
  const auto run = RunHeadless("twl", "G{SNAP none}x{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("none", 1, 12, 34), "List of Threadwhirl files on Disk:");
  EXPECT_EQ(run.At("none", 21, 26, 29), "No TWL Data File in Directory");
  EXPECT_EQ(run.At("none", 22, 26, 31), "Press Any Key to Return to Menu");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

TEST(DiskGetTest, AMissingFolderLeadsToTheMenu) {
  TempDir dir;
  WriteFile(dir.File("ONE.T^W"), OneLineDesignText());
  const auto run = RunHeadless("twl", "Gsub\\one\n{SNAP path}x{SNAP menu}", dir);
  EXPECT_EQ(run.At("path", 21, 26, 32), "Invalid Disk Path - Check Drives");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

}  // namespace
}  // namespace twl::testkit
