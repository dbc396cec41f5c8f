// Keeping track of the text cells that no line, scroll or clearing has touched since they were
// printed.
#include "platform/machine/intact_cells.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace twl {

void IntactCells::Printed(int row, int column, unsigned char code, std::uint8_t ink,
                          std::uint8_t paper) {
  text_[Index(row, column)] = {code, ink, paper};
  intact_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column / 64)] |= std::uint64_t{1}
                                                                                   << (column % 64);
  intact_rows_ |= std::uint32_t{1} << row;
  intact_x_low_ = std::min(intact_x_low_, column * kGlyphWidth);
  intact_x_high_ = std::max(intact_x_high_, column * kGlyphWidth + kGlyphWidth - 1);
}

void IntactCells::Forget(int left, int right, std::uint32_t rows) {
  left = std::max(left, 0);
  right = std::min(right, kColumns - 1);
  if (left > right) return;
  for (std::uint32_t left_rows = rows; left_rows != 0; left_rows &= left_rows - 1) {
    const int row = std::countr_zero(left_rows);
    auto& words = intact_[static_cast<std::size_t>(row)];
    for (int word = 0; word < 2; ++word) {
      const int low = std::max(left, 64 * word) - 64 * word;
      const int high = std::min(right, 64 * word + 63) - 64 * word;
      if (low > high) continue;
      const std::uint64_t upto = high == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << high) - 1;
      words[static_cast<std::size_t>(word)] &= ~(upto & ~((std::uint64_t{1} << low) - 1));
    }
    if (words[0] == 0 && words[1] == 0) intact_rows_ &= ~(std::uint32_t{1} << row);
  }
}

void IntactCells::ForgetUnderLine(int x1, int y1, int x2, int y2, std::uint32_t rows) {
  // Every pixel of the line lies within half a pixel of the ideal segment across its long axis,
  // so the pixels in the rows from y_top to y_bottom lie where the segment is between
  // y_top - 1/2 and y_bottom + 1/2, give or take half a pixel along x: two pixels more on each
  // side are kept for rounding.
  const int x_low = std::min(x1, x2);
  const int x_high = std::max(x1, x2);
  const double x_per_y = y1 != y2 ? (double{1} * x2 - x1) / (double{1} * y2 - y1) : 0;
  for (std::uint32_t left_rows = rows; left_rows != 0; left_rows &= left_rows - 1) {
    const int row = std::countr_zero(left_rows);
    int left = x_low;
    int right = x_high;
    if (y1 != y2) {
      const double a = x1 + x_per_y * (row * kGlyphHeight - 0.5 - y1);
      const double b = x1 + x_per_y * (row * kGlyphHeight + kGlyphHeight - 0.5 - y1);
      left = std::max(left, static_cast<int>(std::floor(std::min(a, b))) - 2);
      right = std::min(right, static_cast<int>(std::ceil(std::max(a, b))) + 2);
    }
    if (left > right || right < 0 || left >= kColumns * kGlyphWidth) continue;
    Forget(std::max(left, 0) / kGlyphWidth,
           std::min(right, kColumns * kGlyphWidth - 1) / kGlyphWidth, std::uint32_t{1} << row);
  }
}

void IntactCells::ForgetAll() {
  for (auto& words : intact_) words = {0, 0};
  intact_rows_ = 0;
  intact_x_low_ = kColumns * kGlyphWidth;
  intact_x_high_ = -1;
}

}  // namespace twl
