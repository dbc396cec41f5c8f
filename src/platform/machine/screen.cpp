// The emulated screen: text drawn from the font, scrolling, palette and cell read-back (lines
// are in screen_line.cpp).
#include "platform/machine/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/machine/ega_colors.h"

namespace twl {

// Holds the picture as one attribute byte per pixel, with a background attribute per text cell
// beside it. Text runs from Print through PutGlyph, which copies finished glyph rows into the
// pixels and calls NewLine, and so ScrollUp, at the edges; ReadChar goes the other way, from
// pixels to a character. Late text must land before cursor, colours or palette change, so those
// methods write it first, while SetMode and Clear discard it.
Screen::Screen() {
  SetMode(DisplayMode::kText);
}

void Screen::SetMode(DisplayMode mode) {
  late_.pending = false;  // it would be wiped at once
  mode_ = mode;
  palette_ = kDefaultPalette;
  foreground_ = 7;
  background_ = 0;
  cell_background_.fill(0);
  pixels_.fill(0);
  // Without this, PutGlyph would take a wiped cell for one still showing its character and skip
  // drawing it.
  intact_cells_.ForgetAll();
  row_ = 1;
  column_ = 1;
  ++generation_;
}

void Screen::Clear() {
  late_.pending = false;  // it would be wiped at once, and the cursor sent home
  const auto paper = static_cast<std::uint8_t>(mode_ == DisplayMode::kText ? background_ : 0);
  pixels_.fill(paper);
  cell_background_.fill(paper);
  intact_cells_.ForgetAll();
  row_ = 1;
  column_ = 1;
  ++generation_;
}

Status Screen::SetCursor(int row, int column) {
  // Comes before the range check, so late text is written even when the call fails.
  WriteLateText();
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    return Fail(ErrorCode::kNotPossible);
  }
  row_ = row;
  column_ = column;
  return {};
}

void Screen::Print(std::string_view text) {
  WriteLateText();
  for (char c : text) PutGlyph(static_cast<unsigned char>(c));
}

void Screen::PrintField(std::string_view field) {
  WriteLateText();
  // From column 78 a field of 3 ends at 80 and stays; one of 4 would end at 81 and moves down.
  if (column_ + static_cast<int>(field.size()) - 1 > kTextColumns) NewLine();
  Print(field);
}

void Screen::NewLine() {
  WriteLateText();
  column_ = 1;
  if (row_ == kTextRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

Status Screen::SetTextColor(int foreground, int background) {
  WriteLateText();  // in the colour it was printed in
  if (mode_ == DisplayMode::kGraphics) {
    if (foreground < 0 || foreground > 15 || background < 0 || background > 63) {
      return Fail(ErrorCode::kNotPossible);
    }
    foreground_ = foreground;
    palette_[0] = static_cast<std::uint8_t>(background);
    // The new palette entry recolours pixels already drawn; the text branch changes only later
    // printing, so it leaves the count alone.
    ++generation_;
  } else {
    if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
      return Fail(ErrorCode::kNotPossible);
    }
    foreground_ = foreground;
    background_ = background;
  }
  return {};
}

Status Screen::SetPaletteEntry(int attribute, int color) {
  WriteLateText();
  if (attribute < 0 || attribute > 15 || color < 0 || color > 63) {
    return Fail(ErrorCode::kNotPossible);
  }
  palette_[static_cast<std::size_t>(attribute)] = static_cast<std::uint8_t>(color);
  ++generation_;
  return {};
}

unsigned char Screen::ReadChar(int row, int column) const {
  Settle();
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return ' ';
  const int paper = CellBackground(row, column);
  Glyph cell{};
  const int top = (row - 1) * kGlyphHeight;
  const int left = (column - 1) * kGlyphWidth;
  for (int y = 0; y < kGlyphHeight; ++y) {
    std::uint8_t bits = 0;
    for (int x = 0; x < kGlyphWidth; ++x) {
      // Any attribute other than the paper counts as ink, so text in its own background colour
      // reads as blank.
      if (pixels_[(top + y) * kScreenWidth + left + x] != paper) {
        // The leftmost pixel is the top bit: x = 0 sets 0x80, x = 7 sets 0x01.
        bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
      }
    }
    cell[static_cast<std::size_t>(y)] = bits;
  }
  return MatchGlyph(cell);
}

int Screen::CellBackground(int row, int column) const {
  if (mode_ == DisplayMode::kGraphics) return 0;
  return cell_background_[static_cast<std::size_t>((row - 1) * kTextColumns + column - 1)];
}

void Screen::PutGlyph(unsigned char code) {
  // The column may rest at 81 after a full row; wrapping waits for the next character, so filling
  // row 25 does not scroll by itself.
  if (column_ > kTextColumns) NewLine();
  const bool text_mode = mode_ == DisplayMode::kText;
  // Text mode accepts colours up to 31, but only the low four bits reach the pixels: 31 draws as
  // 15.
  const auto ink = static_cast<std::uint8_t>(foreground_ & 15);
  const auto paper = static_cast<std::uint8_t>(text_mode ? background_ : 0);
  // The same character in the same colours on a cell nothing has touched since: no pixel
  // would change.
  if (intact_cells_.Shows(row_ - 1, column_ - 1, code, ink, paper)) {
    ++column_;
    return;
  }
  const GlyphPixels::Rows& rows = glyph_pixels_.Get(code, ink, paper);
  const int top = (row_ - 1) * kGlyphHeight;
  const int left = (column_ - 1) * kGlyphWidth;
  std::uint8_t* line = &pixels_[static_cast<std::size_t>(top * kScreenWidth + left)];
  for (const GlyphPixels::Row& row : rows) {
    std::memcpy(line, row.data(), row.size());
    line += kScreenWidth;
  }
  cell_background_[static_cast<std::size_t>((row_ - 1) * kTextColumns + column_ - 1)] = paper;
  intact_cells_.Printed(row_ - 1, column_ - 1, code, ink, paper);
  ++column_;
  ++generation_;
}

void Screen::ScrollUp() {
  const std::size_t row_bytes = static_cast<std::size_t>(kScreenWidth) * kGlyphHeight;
  std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(row_bytes), pixels_.end(),
            pixels_.begin());
  const auto paper = static_cast<std::uint8_t>(mode_ == DisplayMode::kText ? background_ : 0);
  std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(row_bytes), pixels_.end(), paper);
  std::copy(cell_background_.begin() + kTextColumns, cell_background_.end(),
            cell_background_.begin());
  std::fill(cell_background_.end() - kTextColumns, cell_background_.end(), paper);
  // The records go by cell position, and every row has just moved up by one.
  intact_cells_.ForgetAll();
  ++scroll_count_;
  ++generation_;
}

}  // namespace twl
