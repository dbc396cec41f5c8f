// The expected screens under tests/screens/ and their comparison: every file is a screen of 25
// rows of 80 characters, and a screen that differs is caught and told row by row, so that the
// screen tests cannot pass by comparing nothing.
#include "screen_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace twl::testkit {
namespace {

const std::string kFree = "\u2026";

std::string ScreenFile(const std::string& name) {
  return ReadFile(std::string(TWL_SOURCE_DIR) + "/tests/screens/" + name + ".txt");
}

// `text` with every free cell replaced by `by`.
std::string Filled(std::string text, const std::string& by) {
  for (std::size_t at; (at = text.find(kFree)) != std::string::npos;) {
    text.replace(at, kFree.size(), by);
  }
  return text;
}

std::string BlankScreen() {
  std::string text;
  for (int row = 0; row < 25; ++row) text += std::string(80, ' ') + "\n";
  return text;
}

TEST(ScreenFilesTest, EveryFileIsAScreenThatMatchesItselfWithItsFreeCellsFilled) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(TWL_SOURCE_DIR) + "/tests/screens")) {
    const std::string name = entry.path().stem().string();
    EXPECT_EQ(entry.path().extension(), ".txt") << name;
    EXPECT_TRUE(ShowsScreen(Filled(ScreenFile(name), "x"), name));
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(ScreenFilesTest, ADifferenceIsToldWithItsRowAndBothTexts) {
  std::string shown = ScreenFile("main_menu");
  shown.replace(shown.find("Triangle"), 8, "Triangel");
  const ::testing::AssertionResult result = ShowsScreen(shown, "main_menu");
  EXPECT_FALSE(result);
  const std::string told = result.message();
  EXPECT_NE(told.find("in 1 row"), std::string::npos) << told;
  EXPECT_NE(told.find("row 7, column 35:"), std::string::npos) << told;
  EXPECT_NE(told.find("expected |                      (T) = Triangle Rotate Function|"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("shown    |                      (T) = Triangel Rotate Function|"),
            std::string::npos)
      << told;
  // A screen showing nothing differs in every row that has text.
  const std::string nothing = ShowsScreen(BlankScreen(), "main_menu").message();
  EXPECT_NE(nothing.find("in 16 rows"), std::string::npos) << nothing;
}

TEST(ScreenFilesTest, FreeCellsTakeAnyTextButNotNone) {
  // The first help page: free cells on rows 4 to 15 from column 3.
  const std::string page = ScreenFile("help_T_1");
  EXPECT_TRUE(ShowsScreen(Filled(page, "~"), "help_T_1"));
  const std::string blank = Filled(page, " ");
  std::string words = blank;
  for (int row = 4; row <= 15; ++row) words.replace((row - 1) * 81 + 40, 4, "pins");
  EXPECT_TRUE(ShowsScreen(words, "help_T_1")) << "a word among blanks";
  const ::testing::AssertionResult none = ShowsScreen(blank, "help_T_1");
  EXPECT_FALSE(none);
  EXPECT_NE(std::string(none.message()).find("in 12 rows"), std::string::npos) << none.message();
  EXPECT_NE(std::string(none.message()).find("row 4, columns 3-80: text expected"),
            std::string::npos)
      << none.message();
  // The cells before the free ones are still compared.
  words.replace(3 * 81, 1, "x");
  EXPECT_FALSE(ShowsScreen(words, "help_T_1"));
}

TEST(ScreenFilesTest, AScreenOfAnotherSizeOrAMissingFileIsNoMatch) {
  std::string short_screen = BlankScreen();
  short_screen.resize(short_screen.size() - 81);
  EXPECT_FALSE(ShowsScreen(short_screen, "main_menu"));
  std::string long_row = BlankScreen();
  long_row.insert(0, " ");
  EXPECT_FALSE(ShowsScreen(long_row, "main_menu"));
  const ::testing::AssertionResult missing = ShowsScreen(BlankScreen(), "no_such_screen");
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("tests/screens/no_such_screen.txt"),
            std::string::npos);
}

}  // namespace
}  // namespace twl::testkit
