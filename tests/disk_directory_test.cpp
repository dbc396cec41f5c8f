// The directory list of the get and delete dialogues and its read-back from the screen: where
// the list ends for 4, 56, 57, 65 and more design files, the "FULL UP" message, the flag that
// makes the next save warn, and the entry boxes' colours in every palette.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/screens.h"
#include "disk_fixtures.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// The names shown in the 18-column fields of rows `first`..`last`, blanks taken off.
std::set<std::string> ListedNames(const HeadlessRun& run, const std::string& snapshot, int first,
                                  int last) {
  std::set<std::string> names;
  for (int row = first; row <= last; ++row) {
    for (int column : {1, 19, 37, 55}) {
      const std::string field = run.At(snapshot, row, column, 12);
      const std::string base = field.substr(0, std::min<std::size_t>(8, field.find(' ')));
      if (base.empty()) continue;
      names.insert(base + field.substr(8, 4));
    }
  }
  return names;
}

std::set<std::string> NamesMade(int count) {
  std::set<std::string> names;
  for (int i = 1; i <= count; ++i) names.insert(MadeFileName(i));
  return names;
}

TEST(DiskDirectoryTest, TheListEndsWhereItsFreeBytesLineStoodAndFullAreasAreFlagged) {
  const struct {
    int files;
    int end_row;      // the row of the free-bytes line, erased
    bool full_up;     // " Files Display Area is FULL UP" shown
    bool warns_save;  // DirectoryFull set: the next save shows its two warning lines
  } cases[] = {
      {1, 4, false, false},  {4, 4, false, false},  {5, 5, false, false}, {56, 17, false, false},
      {57, 18, false, true}, {64, 19, false, true}, {65, 20, true, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    MakeDesignFiles(dir, c.files);
    const auto run = RunHeadless("twl", "G{SNAP list}QUIT\nSY\n{SNAP save}", dir);
    ASSERT_EQ(run.status, 3) << c.files;
    EXPECT_EQ(run.Row("list", 1), "           List of Threadwhirl files on Disk:" + Blanks(35))
        << c.files;
    EXPECT_EQ(run.Row("list", 2), Blanks(80)) << c.files;
    const int entry_rows = (c.files + 3) / 4;
    // Every design file appears once; the last row of entries may lie under the prompt.
    const int whole_rows = std::min(entry_rows, 16);
    const std::set<std::string> shown = ListedNames(run, "list", 3, 2 + whole_rows);
    const std::set<std::string> made = NamesMade(c.files);
    if (entry_rows <= 16) {
      EXPECT_EQ(shown, made) << c.files;
    } else {
      EXPECT_EQ(shown.size(), 64u) << c.files;
    }
    EXPECT_EQ(run.At("list", 3, 1, 18), "NAME" + run.At("list", 3, 5, 4) + ".T^W      ") << c.files;
    // Erased, 36 columns wide; on row 19 the prompt then stands from column 12.
    EXPECT_EQ(run.At("list", c.end_row, 1, c.end_row == 19 ? 11 : 36),
              Blanks(c.end_row == 19 ? 11 : 36))
        << c.files;
    EXPECT_EQ(run.At("list", 19, 12, 37), "Enter Only Disk File Name, not .T^W :") << c.files;
    EXPECT_EQ(run.At("list", 21, 26, 30), c.full_up ? " Files Display Area is FULL UP" : Blanks(30))
        << c.files;
    EXPECT_EQ(run.At("save", 21, 26, 34),
              c.warns_save ? "Time to Delete some TWL Data Files" : Blanks(34))
        << c.files;
    EXPECT_EQ(run.At("save", 22, 26, 33),
              c.warns_save ? "   Screen Display Area is FULL   " : Blanks(33))
        << c.files;
    EXPECT_EQ(run.At("save", 17, 20, 31), "Enter Up To 8 Letter File Name:") << c.files;
  }
}

TEST(DiskDirectoryTest, AListLongerThanTheScreenScrollsAndIsFullUp) {
  TempDir dir;
  MakeDesignFiles(dir, 120);
  const auto run = RunHeadless("twl", "D{SNAP list}QUIT\n{SNAP menu}", dir);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.At("list", 21, 26, 30), " Files Display Area is FULL UP");
  EXPECT_EQ(run.At("list", 20, 1, 36), Blanks(36));
  EXPECT_EQ(run.At("list", 19, 12, 32), "Enter Disk File Name To DELETE :");
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

TEST(DiskDirectoryTest, TheListShowsDesignFilesAndFoldersInUpperCaseAndNothingElse) {
  TempDir dir;
  WriteFile(dir.File("lower.t^w"), ZeroDesignText());
  WriteFile(dir.File("NOEXT"), "");
  WriteFile(dir.File("OTHER.TXT"), "");
  WriteFile(dir.File("long_file_name.t^w"), "");  // no name DOS could hold
  WriteFile(dir.File(".hidden.t^w"), "");
  std::filesystem::create_directory(dir.File("SUB.T^W"));
  const auto run = RunHeadless("twl", "G{SNAP list}", dir);
  EXPECT_EQ(run.status, 3);
  const std::string row3 = run.Row("list", 3);
  const std::string lower = "LOWER   .T^W      ";
  const std::string folder = "SUB     .T^W<DIR> ";
  EXPECT_TRUE(row3.substr(0, 36) == lower + folder || row3.substr(0, 36) == folder + lower) << row3;
  EXPECT_EQ(row3.substr(36), Blanks(44));
  EXPECT_EQ(run.At("list", 4, 1, 36), Blanks(36));
}

TEST(DiskDirectoryTest, AFolderWithoutDesignFilesLeavesTheFlagAsItWas) {
  for (const bool full : {false, true}) {
    TempDir dir;
    const ScopedCurrentDirectory in_dir(dir.path());
    DesignerInProcess designer;  // no keys: the run ends at the message's wait
    designer.program().DirectoryFull = full;
    EXPECT_EQ(designer.RunScreens({GetDialogue}), 3);
    EXPECT_EQ(designer.At(21, 26, 29), "No TWL Data File in Directory");
    EXPECT_EQ(designer.program().DirectoryFull, full);
    EXPECT_EQ(designer.program().DiskStep, 20);
  }
}

TEST(DiskDirectoryTest, EntryBoxesShowTheirColorInEveryPalette) {
  const struct {
    std::string palette_keys;
    std::string dialogue_keys;
    int row;
    int column;
    int attribute;
  } cases[] = {
      {"", "SY\n", 17, 52, 1}, {"PBY\n", "SY\n", 17, 52, 10}, {"PCY\n", "SY\n", 17, 52, 4},
      {"", "G", 19, 50, 1},    {"PBY\n", "G", 19, 50, 10},    {"PCY\n", "G", 19, 50, 4},
      {"", "D", 19, 45, 4},    {"PBY\n", "D", 19, 45, 2},     {"PCY\n", "D", 19, 45, 2},
  };
  for (const auto& c : cases) {
    TempDir dir;
    MakeDesignFiles(dir, 1);
    const auto run =
        RunHeadless("twl", c.palette_keys + c.dialogue_keys + "{SNAP box}x\n{SNAP typed}", dir);
    const std::string what = c.palette_keys + c.dialogue_keys;
    ASSERT_EQ(run.status, 3) << what;
    EXPECT_EQ(run.At("box", c.row, c.column, 24), "████████") << what;
    for (int cell = 0; cell < 8; ++cell) {
      EXPECT_GE(run.CellPixels("box", c.row, c.column + cell, c.attribute), 100) << what;
    }
    EXPECT_EQ(run.CellPixels("box", c.row, c.column + 8, c.attribute), 0) << what;
    // The typed name stands over the box in the prompt colour (14 in palette 1, else 15).
    const int prompt = c.palette_keys.empty() ? 14 : 15;
    EXPECT_GT(run.CellPixels("typed", c.row, c.column, prompt), 4) << what;
  }
}

}  // namespace
}  // namespace twl::testkit
