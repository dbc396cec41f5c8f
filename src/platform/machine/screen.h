// The emulated EGA screen: 640 x 350 attributes, a 16-entry palette, an 80 x 25 text grid of
// 8 x 14 cells, a text colour and a cursor. Pure memory; front ends only read it.
//
// A text printed late (PrintLater) is written into the pixels the first time the screen is read
// (its pixels, a cell, the cursor) or changed other than by a line that passes it by, so every
// reader sees the screen exactly as if it had been printed at once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "numbers/outcome.h"
#include "platform/machine/font.h"
#include "platform/machine/glyph_pixels.h"
#include "platform/machine/intact_cells.h"

namespace twl {

enum class DisplayMode { kText, kGraphics };

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
constexpr int kTextRows = 25;
constexpr int kTextColumns = 80;

class Screen {
 public:
  using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;
  using Palette = std::array<std::uint8_t, 16>;

  Screen();

  // Enters `mode`: clears the screen, cursor to (1, 1), default palette, text colour 7 on 0.
  void SetMode(DisplayMode mode);
  // Fills the screen with the background (attribute 0; in text mode the text background).
  void Clear();
  // Rows 1..25, columns 1..80; other values fail with code 5.
  Status SetCursor(int row, int column);
  // Draws the characters from the cursor on, wrapping at column 80 and scrolling below row 25.
  void Print(std::string_view text);
  // A field that would run past column 80 starts on a new row; then it is printed.
  void PrintField(std::string_view field);
  // SetCursor(row, column), Print(label) and PrintField of `number`'s printed form, written
  // when the screen is next read or changed. `label` must stay valid until then (a literal).
  Status PrintLater(int row, int column, std::string_view label, int number);
  // Moves to column 1 of the next row, scrolling at the bottom.
  void NewLine();
  // Graphics: fg 0..15, bg 0..63 goes into palette entry 0. Text: fg 0..31, bg 0..15. Else 5.
  Status SetTextColor(int foreground, int background);
  // A one-pixel line including both end points; what lies off the screen is not drawn.
  void DrawLine(int x1, int y1, int x2, int y2, int attribute);
  // Palette entry `attribute` (0..15) := `color` (0..63); other values fail with code 5.
  Status SetPaletteEntry(int attribute, int color);
  // The character shown in a text cell, recognised from its pixels; 32 for a blank cell and
  // for a cell off the screen.
  unsigned char ReadChar(int row, int column) const;
  // Writes a text printed late into the pixels now.
  void WriteLateText() {
    if (late_.pending) PrintLateText();
  }

  DisplayMode mode() const { return mode_; }
  const Pixels& pixels() const {
    Settle();
    return pixels_;
  }
  const Palette& palette() const { return palette_; }
  int text_color() const { return foreground_; }
  int text_background() const { return background_; }
  int cursor_row() const {
    Settle();
    return row_;
  }
  int cursor_column() const {
    Settle();
    return column_;
  }
  // Counts every change of pixels or palette, so a front end can tell a frame is unchanged (a
  // text printed late counts as a change when it is printed).
  std::uint64_t generation() const { return generation_; }
  // Counts the rows scrolled so far (the line editor follows its echo with it).
  std::uint64_t scroll_count() const {
    Settle();
    return scroll_count_;
  }
  std::uint8_t pixel(int x, int y) const {
    Settle();
    return pixels_[y * kScreenWidth + x];
  }

 private:
  // A reader of the screen sees the late text: it is written first. A screen with a late text
  // was changed through a non-const path, so it is no const object and may be written here.
  void Settle() const {
    if (late_.pending) const_cast<Screen*>(this)->PrintLateText();
  }
  void PrintLateText();

  // A text printed late: what PrintLater was given, and the pixels of the cells it covers.
  struct LateText {
    bool pending = false;
    int row = 1;
    int column = 1;
    std::string_view label;
    int number = 0;
    long wider_from = 0;  // the least number whose printed form takes more cells
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
  };
  // False when no pixel of the line can fall within the pixels `text` covers.
  static bool LineMayCross(const LateText& text, int x1, int y1, int x2, int y2);
  void PutGlyph(unsigned char code);
  void ScrollUp();
  int CellBackground(int row, int column) const;

  DisplayMode mode_ = DisplayMode::kText;
  Pixels pixels_{};
  Palette palette_{};
  // Text mode keeps each cell's background attribute so that read-back can tell ink from paper.
  std::array<std::uint8_t, kTextRows * kTextColumns> cell_background_{};
  int foreground_ = 7;
  int background_ = 0;
  int row_ = 1;
  int column_ = 1;
  std::uint64_t generation_ = 0;
  std::uint64_t scroll_count_ = 0;
  GlyphPixels glyph_pixels_;
  IntactCells intact_cells_;
  LateText late_;
};

}  // namespace twl
