// The contact sheet: designs as a grid of small drawings, each the design's thumbnail (the
// designer's screen at 4:3, shrunk) with its design code under it, written as PNG (the codes in
// its text entries), SVG, PDF or an HTML page whose cells link to the web edition.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/output/output_file.h"
#include "export/screen/screen_raster.h"
#include "export/text/file_metadata.h"
#include "export/winding/thread_budget.h"
#include "model/design_state.h"
#include "numbers/result.h"

namespace twl::exporter {

enum class SheetFormat { kPng, kSvg, kPdf, kHtml };

struct SheetOptions {
  int columns = 6;
  int cell_width = 160;             // each drawing's width in pixels; its height is the 4:3 one
  ColorValues colors{};             // the palette's colour value of each attribute
  int palette = 1;                  // its number, which the page's address carries
  std::string site = "index.html";  // html: the web edition's page the cells link to
  std::optional<Length> diameter;   // the circle each cell's thread is reckoned on, if any
  BudgetOptions budget;             // and how (as the winding list reckons it)
  FileMetadata metadata;
};

// One cell: the design's code and its thumbnail, 0xAARRGGBB row after row, what makes it
// differ from the design the sheet is made round ("index 5"; "" when nothing is said), and its
// facts ("303.85 m", "420 pins": see cell_facts.h).
struct SheetCell {
  std::string code;
  std::vector<std::uint32_t> pixels;
  std::string caption;
  std::vector<std::string> facts;
};

// A design the sheet is asked for: its caption, and whether it is left out when its drawing
// shows next to nothing (a variation of the default mix, not one the maker asked for).
struct SheetDesign {
  DesignState design;
  std::string caption;
  bool spare = false;
};

// A drawing shows next to nothing when fewer than this share of the pixels of its thumbnail
// `kJudgedWidth` pixels wide (the default cell's, whatever the cell) are lit, not the screen's
// black: a ring of very short chords round the rim (2.6% for demonstration 2's type 1020), a
// few chords, a lone dot. The sparest designs worth a look light 4.5% and more.
constexpr double kLeastLitShare = 0.04;
constexpr int kJudgedWidth = 160;

// The share of a thumbnail's pixels that are not black.
double LitShare(const std::vector<std::uint32_t>& pixels);

// Where the cells stand, in pixels (for SVG and PDF, CSS pixels of 1/96 inch).
struct SheetLayout {
  int columns = 1;
  int rows = 0;
  int cell_width = 0;
  int cell_height = 0;  // the drawing's
  int label_lines = 1;  // lines of code under each drawing
  int line_chars = 1;   // characters a label line holds
  int width() const;
  int height() const;
  int cell_x(int index) const;  // the drawing's top left corner
  int cell_y(int index) const;
  int label_y(int index, int line) const;  // the top of a label line
};

constexpr int kSheetGap = 8;          // round each cell and the sheet
constexpr int kSheetLineHeight = 14;  // the font's cell height
constexpr int kSheetCharWidth = 8;
constexpr int kLeastCellWidth = 48;
constexpr int kMostCellWidth = 1280;

// The designs drawn as cells, each with its caption and facts; a design that does not draw is
// left out, and so is a spare one whose drawing shows next to nothing (kLeastLitShare).
std::vector<SheetCell> DrawSheetCells(const std::vector<SheetDesign>& designs,
                                      const SheetOptions& options);

SheetLayout LayOutSheet(const std::vector<SheetCell>& cells, const SheetOptions& options);

// A code broken into lines of at most `chars` characters, after a "-" where it can be.
std::vector<std::string> LabelLines(const std::string& code, int chars);

// A cell's label as it is printed under the drawing: its caption on a line of its own (cut to
// `chars`), its facts on one line ("303.85 m, 420 pins"; a line each, cut, when they do not
// fit), then its code's lines.
std::vector<std::string> CellLabel(const SheetCell& cell, int chars);

// The sheet as one picture, 0xAARRGGBB row after row (the PNG's pixels).
std::vector<std::uint32_t> SheetPixels(const std::vector<SheetCell>& cells,
                                       const SheetLayout& layout);

// Writes the sheet; nothing is left under `path` when it fails.
Done WriteSheet(const std::vector<SheetCell>& cells, const SheetOptions& options,
                SheetFormat format, const OutputTarget& output);

}  // namespace twl::exporter
