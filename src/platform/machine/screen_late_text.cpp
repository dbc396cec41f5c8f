// Text printed late: the count a drawing shows after every pass is written into the pixels only
// when the screen is next read or changed, or a line is about to cross it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numbers/numbers.h"
#include "platform/machine/screen.h"

namespace twl {

namespace {

// The cells a whole number's printed form (" 12 ", "-3 ") takes: its sign or a blank, its
// digits and a blank; and the smallest number above it with one more digit (10, 100, ...).
struct IntegerField {
  int width;
  long wider_from;
};
IntegerField IntegerFieldOf(int value) {
  long magnitude = std::labs(long{value});
  int digits = 1;
  long wider_from = 10;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
    wider_from *= 10;
  }
  return {digits + 2, wider_from};
}

}  // namespace

Status Screen::PrintLater(int row, int column, std::string_view label, int number) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    return Fail(ErrorCode::kNotPossible);
  }
  // A text printed over the one still waiting, from the same place with the same label and a
  // number at least as wide, covers every cell of it: the waiting one need never be written.
  const bool covers = late_.pending && late_.row == row && late_.column == column &&
                      late_.label == label && late_.number >= 0 && number >= late_.number;
  // The next count of a drawing: the same cells.
  if (covers && number < late_.wider_from) {
    late_.number = number;
    ++generation_;
    return {};
  }
  if (!covers) WriteLateText();
  const IntegerField field = IntegerFieldOf(number);
  const int width = static_cast<int>(label.size()) + field.width;
  late_ = {true,
           row,
           column,
           label,
           number,
           number >= 0 ? field.wider_from : 0,
           (column - 1) * kGlyphWidth,
           (row - 1) * kGlyphHeight,
           (column - 1 + width) * kGlyphWidth - 1,
           row * kGlyphHeight - 1};
  ++generation_;
  // A text that wraps or starts a new row is printed at once.
  if (column + width - 1 > kTextColumns) PrintLateText();
  return {};
}

void Screen::PrintLateText() {
  late_.pending = false;
  static_cast<void>(SetCursor(late_.row, late_.column));  // checked by PrintLater
  Print(late_.label);
  PrintField(FormatInteger(late_.number));
}

bool Screen::LineMayCross(const LateText& text, int x1, int y1, int x2, int y2) {
  if (std::max(x1, x2) < text.left || std::min(x1, x2) > text.right ||
      std::max(y1, y2) < text.top || std::min(y1, y2) > text.bottom) {
    return false;
  }
  if (y1 == y2) return true;
  // Every pixel of the line lies within half a pixel of the ideal segment across its long axis,
  // so its pixels in rows top..bottom lie where the segment is between top - 1/2 and
  // bottom + 1/2, give or take half a pixel along x: two pixels more on each side cover the
  // rounding.
  const double x_per_y = (double{1} * x2 - x1) / (double{1} * y2 - y1);
  const double a = x1 + x_per_y * (text.top - 0.5 - y1);
  const double b = x1 + x_per_y * (text.bottom + 0.5 - y1);
  const double low = std::floor(std::min(a, b)) - 2;
  const double high = std::ceil(std::max(a, b)) + 2;
  return high >= text.left && low <= text.right;
}

}  // namespace twl
