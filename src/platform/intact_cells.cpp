// Keeping track of the text cells that no line, scroll or clearing has touched since they were
// printed.
#include "platform/intact_cells.h"

#include <algorithm>

namespace twl {

// Keeps one bit per cell, 64 columns to a word and two words to a row, with a summary bit per row.
// Printing sets both bits; forgetting clears cell bits and drops the row bit once both words are
// zero. The stored text is not erased, so it counts only while its cell's bit is set.
void IntactCells::Printed(int row, int column, unsigned char code, std::uint8_t ink,
                          std::uint8_t paper) {
  text_[Index(row, column)] = {code, ink, paper};
  intact_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column / 64)] |= std::uint64_t{1}
                                                                                   << (column % 64);
  intact_rows_ |= std::uint32_t{1} << row;
}

void IntactCells::Forget(int left, int right, int top, int bottom) {
  for (int row = top; row <= bottom; ++row) {
    auto& words = intact_[static_cast<std::size_t>(row)];
    for (int word = 0; word < 2; ++word) {
      const int low = std::max(left, 64 * word) - 64 * word;
      const int high = std::min(right, 64 * word + 63) - 64 * word;
      if (low > high) continue;
      // Bits 0 to `high`: for 5, (2 << 5) - 1 is 63. With `low` 2 the next line clears bits 2 to
      // 5.
      const std::uint64_t upto = high == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << high) - 1;
      words[static_cast<std::size_t>(word)] &= ~(upto & ~((std::uint64_t{1} << low) - 1));
    }
    if (words[0] == 0 && words[1] == 0) intact_rows_ &= ~(std::uint32_t{1} << row);
  }
}

void IntactCells::ForgetAll() {
  for (auto& words : intact_) words = {0, 0};
  intact_rows_ = 0;
}

}  // namespace twl
