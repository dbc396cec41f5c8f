// Reading a question's answers back from the screen: "(" letter, then "/" letter at least once.
#include "platform/front_end_kit/question_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace twl {

namespace {

bool IsAnswerLetter(unsigned char c) {
  return c < 128 && std::isupper(c) != 0;
}

// The answers of the last question on `row`, or "".
std::string QuestionKeysOfRow(const Screen& screen, int row) {
  std::array<unsigned char, kTextColumns + 2> text{};  // text[c] is column c, 0 past the end
  for (int c = 1; c <= kTextColumns; ++c)
    text[static_cast<std::size_t>(c)] = screen.ReadChar(row, c);
  const auto at = [&](int c) { return text[static_cast<std::size_t>(c)]; };
  std::string found;
  for (int start = 1; start + 3 <= kTextColumns; ++start) {
    if (at(start) != '(' || !IsAnswerLetter(at(start + 1))) continue;
    std::string letters(1, static_cast<char>(at(start + 1)));
    int next = start + 2;
    while (next + 1 <= kTextColumns && at(next) == '/' && IsAnswerLetter(at(next + 1))) {
      letters += static_cast<char>(at(next + 1));
      next += 2;
    }
    if (letters.size() >= 2) found = letters;
  }
  return found;
}

}  // namespace

std::string QuestionKeysOnScreen(const Screen& screen) {
  // The question in force is the one being answered: on the cursor's row, or on the nearest
  // row above it that shows anything. A line shown since (a name asked for below an answered
  // question) has no answers of its own, and an older question does not answer for it.
  for (int row = std::min(screen.cursor_row(), kTextRows); row >= 1; --row) {
    bool blank = true;
    for (int c = 1; c <= kTextColumns && blank; ++c) blank = screen.ReadChar(row, c) == ' ';
    if (!blank) return QuestionKeysOfRow(screen, row);
  }
  return {};
}

}  // namespace twl
