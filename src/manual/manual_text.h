// The printed manual's text: for each of the ten pages, the lines from line 5 on, each with
// its line number and the column it is tabbed to. Lines 1 to 4 (the heading) and the empty
// lines are the printer's to add. Texts are at most 65 characters, so no line passes
// column 74.
#pragma once

#include <span>
#include <string_view>

namespace twl {

inline constexpr int kManualPages = 10;
inline constexpr int kLinesPerPage = 66;
inline constexpr int kTextColumn = 10;  // the margin of every line
inline constexpr int kMenuColumn = 23;  // the options menu picture, where it stands on screen
inline constexpr int kMaxTextLength = 65;

struct ManualLine {
  int line = 0;  // 5..66 within the page
  std::string_view text;
  int column = kTextColumn;
};

// Page `page` (1..10): its content lines in order.
std::span<const ManualLine> ManualPageText(int page);

// The pages, one group per file.
std::span<const ManualLine> ContentsPageText();            // page 1
std::span<const ManualLine> HelpScreenPageText(int page);  // pages 2..6
std::span<const ManualLine> OptionPageText(int page);      // pages 7, 8
std::span<const ManualLine> ClosingPageText(int page);     // pages 9, 10

}  // namespace twl
