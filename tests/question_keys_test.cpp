// A question's answers read back from the screen, and the menu letters a screen offers: what the
// web page's key bar shows while the program waits.
#include "platform/front_end_kit/question_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/front_end_kit/awaited_state.h"
#include "platform/front_end_kit/listed_files.h"
#include "platform/front_end_kit/menu_click.h"

namespace twl {
namespace {

Screen ScreenWith(const std::vector<std::pair<int, std::string>>& rows) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  for (const auto& [row, text] : rows) {
    EXPECT_TRUE(screen.SetCursor(row, 3));
    screen.Print(text);
  }
  return screen;
}

TEST(QuestionKeysTest, AQuestionNamesItsAnswersBetweenSlashes) {
  const struct {
    std::vector<std::pair<int, std::string>> rows;
    std::string answers;
  } cases[] = {
      {{{21, "Is Palette Selection O.K (Y/N - RET) ?"}}, "YN"},
      {{{12, " Is This The Data To DELETE (Y/N/Q) ?"}}, "YNQ"},
      {{{22, "Want to Try Print Manual Again (Y/N) ?"}}, "YN"},
      // The lowest question counts: an older one above it is answered already.
      {{{5, "Save (Y/N) ?"}, {20, "Another (Y/N/Q) ?"}}, "YNQ"},
      // A name asked for below an answered question: the question is no longer in force.
      {{{12, "Save Design (Y/N) ?"}, {17, "Enter Up To 8 Letter File Name:"}}, ""},
      // No question: a menu line, a letter alone, lower case, a slash without a letter after it.
      {{{7, " (T) = Triangle Rotate Function"}}, ""},
      {{{9, "(y/n)"}, {10, "(Y/)"}, {11, "(Y)"}}, ""},
      {{{25, "A question on the last row at its end (Y/N)"}}, "YN"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuestionKeysOnScreen(ScreenWith(c.rows)), c.answers)
        << (c.rows.empty() ? "" : c.rows.back().second);
  }
}

TEST(QuestionKeysTest, AMenuOffersTheLettersOfItsLinesOnceInReadingOrder) {
  const Screen menu = ScreenWith({{4, " *  Threadwhirl Main Menu  *"},
                                  {7, " (T) = Triangle Rotate Function"},
                                  {8, "(1) = Classic   (2) = Rotate"},
                                  {9, " (T) = the same letter again"},
                                  {14, "  The (O) One Line function is in a sentence"},
                                  {25, "(Q) = Quit"}});
  EXPECT_EQ(MenuKeysOnScreen(menu), "T12Q");
  EXPECT_EQ(MenuKeysOnScreen(ScreenWith({})), "");
  const std::vector<ShownMenuLine> lines = MenuLinesOnScreen(menu);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0].words, "Triangle Rotate Function");
  EXPECT_EQ(lines[1].words, "Classic");
  EXPECT_EQ(lines[2].words, "Rotate");
  EXPECT_EQ(lines[3].words, "Quit");
  // The keys the menu's table acts on: a shown line whose letter only beeps is not offered.
  const AwaitedState offered = AwaitedOnScreen(menu, WaitKind::kKey, "TQM");
  EXPECT_EQ(offered.menu, "TQ");
  EXPECT_EQ(offered.words, (std::vector<std::string>{"Triangle Rotate Function", "Quit"}));
  EXPECT_EQ(AwaitedOnScreen(menu, WaitKind::kKey).menu, "T12Q");
}

TEST(QuestionKeysTest, ANamePromptUnderTheDirectoryListOffersTheListedFiles) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  const auto print_at = [&](int row, int column, const std::string& text) {
    EXPECT_TRUE(screen.SetCursor(row, column));
    screen.Print(text);
  };
  const auto field = [](std::string name, std::string extension) {
    name.resize(8, ' ');
    return name + "." + extension + "      ";
  };
  print_at(1, 12, "List of Threadwhirl files on Disk:");
  print_at(
      3, 1,
      field("A", "T^W") + field("ROSE2", "T^W") + field("NOTES", "TXT") + field("FULLNAME", "T^W"));
  print_at(4, 1, field("LAST~1", "T^W"));
  print_at(19, 12, "Enter Only Disk File Name, not .T^W :");
  const std::vector<std::string> listed{"A", "ROSE2", "FULLNAME", "LAST~1"};
  EXPECT_EQ(FilesListedOnScreen(screen), listed);
  EXPECT_EQ(AwaitedOnScreen(screen, WaitKind::kText).files, listed);
  // Only a typed line takes a name; and a screen without the list's heading lists nothing.
  EXPECT_TRUE(AwaitedOnScreen(screen, WaitKind::kKey).files.empty());
  print_at(1, 12, "Something else entirely here now.");
  EXPECT_TRUE(FilesListedOnScreen(screen).empty());
}

}  // namespace
}  // namespace twl
