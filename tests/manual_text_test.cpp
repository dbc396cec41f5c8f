// The manual's text tables and the help texts they reproduce: every printed line fits the
// page, and the prose of pages 2 to 9 is the help screens' and option pages' prose word for
// word, only broken into shorter lines.
#include "manual/manual_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "help/help_texts.h"
#include "help/option_texts.h"

namespace twl {
namespace {

using Words = std::vector<std::string>;

// Splits at white space and appends to what is already there. Indents, runs of blanks and line
// breaks vanish, so two texts broken into lines differently still give equal lists.
void AddWords(Words& words, std::string_view text) {
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
}

// The prose of help screen `key`: every row but the title, the pointer line and the prompt.
Words ScreenWords(char key) {
  Words words;
  const HelpScreen& screen = HelpScreenFor(key);
  for (std::size_t page = 0; page < screen.pages.size(); ++page) {
    for (const TextRow& row : screen.pages[page].rows) {
      // Row 2 is the title on the first page only; on a later page the same row counts as prose.
      const bool title = page == 0 && row.row == 2;
      if (title || row.text == kPressAnyKey || row.text.starts_with("  See ")) continue;
      AddWords(words, row.text);
    }
  }
  return words;
}

// Leaves nothing out, unlike ScreenWords, so a title or prompt among the rows would count as
// prose.
Words RowWords(std::span<const TextRow> rows) {
  Words words;
  for (const TextRow& row : rows) AddWords(words, row.text);
  return words;
}

// The prose of a page's lines `first`..`last`.
Words ManualWords(int page, int first, int last) {
  Words words;
  // Both ends of the range count. A line number without an entry in the table, such as an empty
  // line, adds nothing.
  for (const ManualLine& line : ManualPageText(page)) {
    if (line.line >= first && line.line <= last) AddWords(words, line.text);
  }
  return words;
}

TEST(ManualTextTest, EveryLineFitsItsPageAndItsColumn) {
  for (int page = 1; page <= kManualPages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    int previous = 4;
    for (const ManualLine& line : ManualPageText(page)) {
      EXPECT_GT(line.line, previous) << line.text;
      EXPECT_LE(line.line, kLinesPerPage);
      EXPECT_FALSE(line.text.empty()) << line.line;
      EXPECT_LE(line.text.size(), static_cast<std::size_t>(kMaxTextLength)) << line.text;
      // Column 23 only for the options menu picture on page 6.
      const bool picture = page == 6 && line.line >= 48 && line.line <= 56;
      EXPECT_EQ(line.column, picture ? kMenuColumn : kTextColumn) << line.line;
      // The last character may stand in column 74 at most: a text starting in column 10 can have
      // 65 characters, since 10 - 1 + 65 = 74.
      EXPECT_LE(line.column - 1 + static_cast<int>(line.text.size()), 74) << line.text;
      previous = line.line;
    }
  }
}

TEST(ManualTextTest, HelpScreenLinesFitTheScreen) {
  for (const HelpScreen& screen : HelpScreens()) {
    for (const HelpPage& page : screen.pages) {
      // Row 1 stays free, so the first text of a page is at row 2 or below.
      int previous = 1;
      for (const TextRow& row : page.rows) {
        EXPECT_GT(row.row, previous) << screen.key << ": " << row.text;
        EXPECT_LE(row.text.size(), 78u) << screen.key << ": " << row.text;
        previous = row.row;
      }
      // ScreenWords drops the prompt by comparing its text, so a prompt worded differently would
      // end up among the prose.
      EXPECT_EQ(page.rows.back().text, kPressAnyKey) << screen.key;
    }
  }
}

TEST(ManualTextTest, ThePagesStateWhatTheHelpScreensStateWordForWord) {
  const struct {
    char key;
    int page;
    int first;
    int last;  // the prose lines, between the title and the pointer line
  } sections[] = {
      {'T', 2, 7, 29}, {'O', 2, 34, 53}, {'W', 3, 7, 27}, {'L', 3, 32, 43},
      {'C', 4, 7, 25}, {'P', 4, 32, 54}, {'G', 5, 7, 18}, {'S', 5, 25, 47},
      {'D', 6, 7, 30}, {'X', 6, 37, 44}, {'R', 9, 7, 12},
  };
  // The lists must agree in order and length, so a word lost, doubled or moved fails. The words of
  // a screen with several pages are joined in page order before they are compared with the one
  // range of the manual.
  for (const auto& s : sections) {
    EXPECT_EQ(ManualWords(s.page, s.first, s.last), ScreenWords(s.key)) << s.key;
  }
  // These texts come from tables of their own, not from a help screen, so their rows are taken
  // whole.
  EXPECT_EQ(ManualWords(9, 19, 29), RowWords(ManualPrintExplanation()));
  EXPECT_EQ(ManualWords(7, 7, 15), RowWords(TimeDelaysPage1Text()));
  EXPECT_EQ(ManualWords(7, 28, 35), RowWords(TimeDelaysPage2Text()));
  EXPECT_EQ(ManualWords(8, 7, 27), RowWords(AutoFlowPage1Text()));
  EXPECT_EQ(ManualWords(8, 32, 34), RowWords(AutoFlowPage2Text()));
  EXPECT_EQ(ManualWords(8, 40, 43), RowWords(AutoFlowPage2Closing()));
}

TEST(ManualTextTest, TitlesAndPointersAreTheScreensWithoutTheirTwoBlanks) {
  const struct {
    char key;
    int page;
    int title_line;
    int pointer_line;  // 0: none
  } sections[] = {
      {'T', 2, 5, 0},  {'O', 2, 32, 0},  {'W', 3, 5, 0},  {'L', 3, 30, 45},
      {'C', 4, 5, 27}, {'P', 4, 30, 56}, {'G', 5, 5, 20}, {'S', 5, 23, 49},
      {'D', 6, 5, 32}, {'X', 6, 35, 0},  {'R', 9, 5, 0},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.key);
    const HelpScreen& screen = HelpScreenFor(s.key);
    // Stays empty when the screen has no pointer row; with several, the last one counts.
    std::string_view pointer;
    for (const HelpPage& page : screen.pages) {
      for (const TextRow& row : page.rows) {
        if (row.text.starts_with("  See ")) pointer = row.text;
      }
    }
    std::string_view title_line;
    std::string_view pointer_line;
    for (const ManualLine& line : ManualPageText(s.page)) {
      if (line.line == s.title_line) title_line = line.text;
      if (line.line == s.pointer_line) pointer_line = line.text;
    }
    // The screen's rows begin with two blanks that the manual leaves out, as its own margin places
    // the text. If no entry has the title's line number, title_line is still empty and the
    // comparison fails.
    EXPECT_EQ(title_line, screen.pages[0].rows[0].text.substr(2));
    if (s.pointer_line != 0) {
      // An entry with a pointer line needs a screen that has a pointer row: substr(2) on an empty
      // view throws std::out_of_range.
      EXPECT_EQ(pointer_line, pointer.substr(2));
    }
  }
}

}  // namespace
}  // namespace twl
