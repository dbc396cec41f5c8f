// Which text cells still show, untouched, the character last printed into them and in which
// colours. Printing that same character there again would change no pixel, so the screen skips
// it: a counter redrawn after every pass of a drawing costs only its digits that changed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/machine/font.h"

namespace twl {

class IntactCells {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // Whether cell (row, column), counted from 0, shows `code` in `ink` on `paper`.
  bool Shows(int row, int column, unsigned char code, std::uint8_t ink, std::uint8_t paper) const {
    const Text& text = text_[Index(row, column)];
    return IsIntact(row, column) && text.code == code && text.ink == ink && text.paper == paper;
  }
  // The cell has just been drawn with `code` in `ink` on `paper`.
  void Printed(int row, int column, unsigned char code, std::uint8_t ink, std::uint8_t paper);
  // The line from (x1, y1) to (x2, y2) has been drawn: only the cells its pixels can fall in
  // are forgotten, not all of its bounding box.
  void LineDrawn(int x1, int y1, int x2, int y2) {
    const std::uint32_t rows = RowsBetween(std::max(std::min(y1, y2), 0),
                                           std::min(std::max(y1, y2), kRows * kGlyphHeight - 1));
    if ((rows & intact_rows_) != 0 && std::max(x1, x2) >= intact_x_low_ &&
        std::min(x1, x2) <= intact_x_high_) {
      ForgetUnderLine(x1, y1, x2, y2, rows & intact_rows_);
    }
  }
  void ForgetAll();

 private:
  struct Text {
    unsigned char code = 0;
    std::uint8_t ink = 0;
    std::uint8_t paper = 0;
  };
  static std::size_t Index(int row, int column) {
    return static_cast<std::size_t>(row * kColumns + column);
  }
  bool IsIntact(int row, int column) const {
    return (intact_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column / 64)] >>
            (column % 64)) &
           1;
  }
  static std::uint32_t RowsBetween(int y_low, int y_high) {
    const int top = y_low / kGlyphHeight;
    const int bottom = y_high / kGlyphHeight;
    return ((std::uint32_t{2} << bottom) - 1) & ~((std::uint32_t{1} << top) - 1);
  }
  // Forgets columns left..right (counted from 0) of the text rows in `rows`.
  void Forget(int left, int right, std::uint32_t rows);
  void ForgetUnderLine(int x1, int y1, int x2, int y2, std::uint32_t rows);

  std::array<Text, kRows * kColumns> text_{};
  // A bit a cell, columns 0..63 in the first word and 64..79 in the second.
  std::array<std::array<std::uint64_t, 2>, kRows> intact_{};
  std::uint32_t intact_rows_ = 0;  // bit r: row r has intact cells
  // The pixel columns all intact cells lie within (empty when low > high).
  int intact_x_low_ = kColumns * kGlyphWidth;
  int intact_x_high_ = -1;
};

}  // namespace twl
