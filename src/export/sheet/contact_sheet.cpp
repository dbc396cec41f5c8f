// The contact sheet's cells, its layout and its picture.
#include "export/sheet/contact_sheet.h"

#include <algorithm>

#include "export/screen/design_thumbnail.h"
#include "export/sheet/cell_facts.h"
#include "model/variations.h"
#include "platform/machine/ega_colors.h"
#include "platform/machine/font.h"

namespace twl::exporter {

namespace {

// The sheet's paper and the labels' ink: the designer's grey text on a dark ground, so the
// drawings' black circles stand out from it.
constexpr std::uint32_t kPaper = 0xFF202020u;
constexpr int kInkColor = 7;  // the EGA colour value of the designer's text

}  // namespace

// One gap stands left of the first column and one after each column: six columns of 160 make 8 + 6
// * 168 = 1016 pixels.
int SheetLayout::width() const {
  return kSheetGap + columns * (cell_width + kSheetGap);
}

// A row holds the drawing, its label lines and two gaps. With drawings 120 high and two label
// lines a row takes 120 + 28 + 16 = 164, so two rows make 336 pixels. cell_y must use the same row
// height.
int SheetLayout::height() const {
  return kSheetGap + rows * (cell_height + label_lines * kSheetLineHeight + 2 * kSheetGap);
}

// Cells fill the sheet row by row, so columns must be at least 1 here and in cell_y. In six
// columns, index 7 is column 1 of row 1 and starts at x = 8 + 168 = 176.
int SheetLayout::cell_x(int index) const {
  return kSheetGap + (index % columns) * (cell_width + kSheetGap);
}

int SheetLayout::cell_y(int index) const {
  return kSheetGap +
         (index / columns) * (cell_height + label_lines * kSheetLineHeight + 2 * kSheetGap);
}

// Half a gap parts the drawing from its label, which leaves one and a half gaps under the last
// line, so a label stands nearer its own drawing than the next row's.
int SheetLayout::label_y(int index, int line) const {
  return cell_y(index) + cell_height + kSheetGap / 2 + line * kSheetLineHeight;
}

double LitShare(const std::vector<std::uint32_t>& pixels) {
  // An empty picture counts as dark; dividing by its size would give no number.
  if (pixels.empty()) return 0;
  // The alpha byte is masked off, since opaque black is 0xFF000000 and would otherwise count as
  // lit.
  const auto lit = std::count_if(pixels.begin(), pixels.end(),
                                 [](std::uint32_t pixel) { return (pixel & 0xFFFFFFu) != 0; });
  return static_cast<double>(lit) / static_cast<double>(pixels.size());
}

std::vector<SheetCell> DrawSheetCells(const std::vector<SheetDesign>& designs,
                                      const SheetOptions& options) {
  std::vector<SheetCell> cells;
  Screen screen;
  const int height = ThumbnailHeight(options.cell_width);
  for (const SheetDesign& asked : designs) {
    std::optional<std::vector<std::uint32_t>> pixels = DesignThumbnail(
        asked.design, options.colors, options.cell_width, height, PixelOrder::kArgb, screen);
    // Designs left out here or below make the cells fewer than the designs, so a cell's index is
    // not its design's.
    if (!pixels) continue;
    if (asked.spare) {
      // Judged at one size, as a thin ring's share shrinks with a larger drawing.
      double lit = LitShare(*pixels);
      // At the judged width the thumbnail already drawn serves, which saves a second drawing.
      if (options.cell_width != kJudgedWidth) {
        const std::optional<std::vector<std::uint32_t>> judged =
            DesignThumbnail(asked.design, options.colors, kJudgedWidth,
                            ThumbnailHeight(kJudgedWidth), PixelOrder::kArgb, screen);
        lit = judged ? LitShare(*judged) : 0;
      }
      // At 160 x 120 the limit is 768 of 19200 pixels; a drawing with exactly that many stays.
      if (lit < kLeastLitShare) continue;
    }
    // Missing facts do not drop the cell; it is then labelled with its caption and code only.
    const std::optional<CellFacts> facts =
        FactsOf(asked.design, options.colors, options.diameter, options.budget);
    cells.push_back({CodeOfDesign(asked.design), std::move(*pixels), asked.caption,
                     facts ? FactPieces(*facts) : std::vector<std::string>()});
  }
  return cells;
}

// LayOutSheet counts these lines to set the row height and the writers print them, so both must
// pass the same `chars`, or a label could run into the next row.
std::vector<std::string> CellLabel(const SheetCell& cell, int chars) {
  const auto most = static_cast<std::size_t>(std::max(chars, 1));
  std::vector<std::string> lines;
  if (!cell.caption.empty()) lines.push_back(cell.caption.substr(0, most));
  std::string facts;
  for (const std::string& piece : cell.facts) facts += (facts.empty() ? "" : ", ") + piece;
  // "303.85 m, 420 pins" has 18 characters: it fits the 20 of a cell 160 wide, but in 16 it
  // becomes two lines.
  if (facts.size() <= most) {
    if (!facts.empty()) lines.push_back(facts);
  } else {
    for (const std::string& piece : cell.facts) lines.push_back(piece.substr(0, most));
  }
  for (std::string& line : LabelLines(cell.code, chars)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> LabelLines(const std::string& code, int chars) {
  const auto most = static_cast<std::size_t>(std::max(1, chars));
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < code.size()) {
    // The next piece runs up to and with the next "-".
    const std::size_t dash = code.find('-', start);
    const std::size_t end = dash == std::string::npos ? code.size() : dash + 1;
    std::string piece = code.substr(start, end - start);
    start = end;
    if (!line.empty() && line.size() + piece.size() > most) {
      lines.push_back(line);
      line.clear();
    }
    // A piece too long for any line is cut hard; `line` is empty by now, as the test above has
    // flushed it, so the order of the text is kept. The rest, never empty, starts the next line.
    while (piece.size() > most) {
      lines.push_back(piece.substr(0, most));
      piece.erase(0, most);
    }
    line += piece;
  }
  // An empty code still gives one empty line.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

SheetLayout LayOutSheet(const std::vector<SheetCell>& cells, const SheetOptions& options) {
  SheetLayout layout;
  const int count = static_cast<int>(cells.size());
  // Never more columns than cells, so three cells asked for in six columns make a sheet three
  // wide; never fewer than one, as the rows are divided by it.
  layout.columns = std::max(1, std::min(options.columns, std::max(1, count)));
  // Rounds up: 7 cells in 6 columns need (7 + 5) / 6 = 2 rows, and no cells need none.
  layout.rows = (count + layout.columns - 1) / layout.columns;
  layout.cell_width = options.cell_width;
  layout.cell_height = ThumbnailHeight(options.cell_width);
  layout.line_chars = std::max(1, options.cell_width / kSheetCharWidth);
  // The longest label sets the height of every row, which keeps the grid even.
  for (const SheetCell& cell : cells) {
    layout.label_lines =
        std::max(layout.label_lines, static_cast<int>(CellLabel(cell, layout.line_chars).size()));
  }
  return layout;
}

// The layout must be the one made from these cells: the copies and the glyphs below are not
// clipped to the sheet.
std::vector<std::uint32_t> SheetPixels(const std::vector<SheetCell>& cells,
                                       const SheetLayout& layout) {
  const auto width = static_cast<std::size_t>(layout.width());
  std::vector<std::uint32_t> sheet(width * static_cast<std::size_t>(layout.height()), kPaper);
  const std::uint32_t ink = 0xFF000000u | EgaToRgb(kInkColor);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int index = static_cast<int>(i);
    const int x0 = layout.cell_x(index);
    const int y0 = layout.cell_y(index);
    for (int y = 0; y < layout.cell_height; ++y) {
      std::copy_n(cells[i].pixels.begin() + static_cast<std::ptrdiff_t>(y) * layout.cell_width,
                  layout.cell_width,
                  sheet.begin() +
                      static_cast<std::ptrdiff_t>(y0 + y) * static_cast<std::ptrdiff_t>(width) +
                      x0);
    }
    const std::vector<std::string> lines = CellLabel(cells[i], layout.line_chars);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const int top = layout.label_y(index, static_cast<int>(line));
      for (std::size_t c = 0; c < lines[line].size(); ++c) {
        // The cast keeps a character above 127 from becoming a negative glyph number where char is
        // signed.
        const Glyph& glyph = FontGlyph(static_cast<unsigned char>(lines[line][c]));
        const int left = x0 + static_cast<int>(c) * kSheetCharWidth;
        for (int gy = 0; gy < kGlyphHeight; ++gy) {
          for (int gx = 0; gx < kGlyphWidth; ++gx) {
            // The highest bit of a glyph row is its leftmost pixel: 0x81 inks columns 0 and 7.
            // Unset bits leave the paper as it is.
            if ((glyph[static_cast<std::size_t>(gy)] >> (7 - gx) & 1u) == 0) continue;
            sheet[static_cast<std::size_t>(top + gy) * width +
                  static_cast<std::size_t>(left + gx)] = ink;
          }
        }
      }
    }
  }
  return sheet;
}

}  // namespace twl::exporter
