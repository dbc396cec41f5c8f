// The contact sheet: designs as a grid of small drawings, each the design's thumbnail (the
// designer's screen at 4:3, shrunk) with its design code under it, written as PNG (the codes in
// its text entries), SVG, PDF or an HTML page whose cells link to the web edition.
#pragma once

#include <string>
#include <vector>

#include "export/output/output_file.h"
#include "export/screen/screen_raster.h"
#include "export/text/file_metadata.h"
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
  FileMetadata metadata;
};

// One cell: the design's code and its thumbnail, 0xAARRGGBB row after row, and what makes it
// differ from the design the sheet is made round ("index 5"; "" when nothing is said).
struct SheetCell {
  std::string code;
  std::vector<std::uint32_t> pixels;
  std::string caption;
};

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

// The designs drawn as cells, each with its caption (`captions` beside `designs`, or empty for
// none); a design that does not draw is left out.
std::vector<SheetCell> DrawSheetCells(const std::vector<DesignState>& designs,
                                      const SheetOptions& options,
                                      const std::vector<std::string>& captions = {});

SheetLayout LayOutSheet(const std::vector<SheetCell>& cells, const SheetOptions& options);

// A code broken into lines of at most `chars` characters, after a "-" where it can be.
std::vector<std::string> LabelLines(const std::string& code, int chars);

// A cell's label as it is printed under the drawing: its caption on a line of its own (cut to
// `chars`), then its code's lines.
std::vector<std::string> CellLabel(const SheetCell& cell, int chars);

// The sheet as one picture, 0xAARRGGBB row after row (the PNG's pixels).
std::vector<std::uint32_t> SheetPixels(const std::vector<SheetCell>& cells,
                                       const SheetLayout& layout);

// Writes the sheet; nothing is left under `path` when it fails.
Done WriteSheet(const std::vector<SheetCell>& cells, const SheetOptions& options,
                SheetFormat format, const OutputTarget& output);

}  // namespace twl::exporter
