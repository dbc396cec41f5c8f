// Screens compared with the expected screens under tests/screens/.
#include "screen_files.h"

#include <sstream>
#include <vector>

#include "platform/front_end_kit/screen_rows.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
// Three bytes in UTF-8 (lead byte 0xE2), so CellsOf keeps it as one cell and it can be compared
// with a whole cell.
const std::string kFree = "\u2026";

using Row = std::vector<std::string>;  // one UTF-8 character a cell

// Cuts by the lead byte of each character, so that a column is an index into the row even where
// characters take several bytes: "a…b" is five bytes but three cells.
Row CellsOf(const std::string& line) {
  Row cells;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    cells.push_back(line.substr(at, length));
    at += length;
  }
  return cells;
}

// The rows of a screen's text, or why it is no screen of 25 rows of 80 characters.
std::vector<Row> RowsOf(const std::string& text, const std::string& what, std::string& problem) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) rows.push_back(CellsOf(line));
  // getline returns a last line with or without its line end, so the count alone would accept a
  // text cut off before the final "\n".
  if (rows.size() != kRows || text.empty() || text.back() != '\n') {
    problem = what + " holds " + std::to_string(rows.size()) + " lines, not 25 ended by a line end";
  }
  // Stops at the first line of a wrong width, and is skipped when the line count was already
  // wrong. `problem` is never cleared here, so callers pass it in empty.
  for (std::size_t r = 0; r < rows.size() && problem.empty(); ++r) {
    if (rows[r].size() != kColumns) {
      problem = what + " line " + std::to_string(r + 1) + " holds " +
                std::to_string(rows[r].size()) + " characters, not 80";
    }
  }
  return rows;
}

std::string Joined(const Row& row) {
  std::string text;
  for (const std::string& cell : row) text += cell;
  // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
  // string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// What is wrong with row `shown` against `expected`, or nothing.
std::string RowDifference(const Row& expected, const Row& shown) {
  // Needs rows of equal length, since `shown` is indexed by the expected row's columns; RowsOf has
  // held both to 80.
  for (std::size_t c = 0; c < expected.size(); ++c) {
    if (expected[c] == kFree) {
      // A run of the program's own words: some text, whatever it is.
      std::size_t end = c;
      bool text = false;
      for (; end < expected.size() && expected[end] == kFree; ++end) text |= shown[end] != " ";
      if (!text) {
        // `end` is one past the run counted from 0, hence its last column counted from 1: free
        // cells at indexes 2 to 79 give "columns 3-80".
        return "columns " + std::to_string(c + 1) + "-" + std::to_string(end) +
               ": text expected, only blanks shown";
      }
      // The loop's own step then moves to `end`, the first cell after the run.
      c = end - 1;
    } else if (expected[c] != shown[c]) {
      return "column " + std::to_string(c + 1);
    }
  }
  return "";
}

}  // namespace

::testing::AssertionResult ShowsScreen(const std::string& shown, const std::string& name) {
  const std::string path = "tests/screens/" + name + ".txt";
  const std::string file = ReadFile(std::string(TWL_SOURCE_DIR) + "/" + path);
  std::string problem;
  const std::vector<Row> expected = RowsOf(file, path, problem);
  if (!problem.empty()) return ::testing::AssertionFailure() << problem;
  const std::vector<Row> rows = RowsOf(shown, "the screen shown", problem);
  // Returning here on any problem keeps the row loop below within 25 rows on both sides.
  if (!problem.empty()) return ::testing::AssertionFailure() << problem << ":\n" << shown;
  std::ostringstream report;
  int differing = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string difference = RowDifference(expected[r], rows[r]);
    if (difference.empty()) continue;
    ++differing;
    report << "row " << r + 1 << ", " << difference << ":\n  expected |" << Joined(expected[r])
           << "|\n  shown    |" << Joined(rows[r]) << "|\n";
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the screen differs from " << path << " in " << differing
         << (differing == 1 ? " row" : " rows") << " (… stands for the program's own words):\n"
         << report.str();
}

::testing::AssertionResult ShowsScreen(const Screen& shown, const std::string& name) {
  return ShowsScreen(ScreenText(shown), name);
}

}  // namespace twl::testkit
