// Placing text and colour blocks on the screen.
#include "core/screen_text.h"

namespace twl {

void PrintAt(Machine& m, int row, int column, std::string_view text) {
  m.SetCursor(row, column);
  m.PrintText(text);
}

void PrintLineAt(Machine& m, int row, int column, std::string_view text) {
  PrintAt(m, row, column, text);
  m.EndLine();
}

void ShowColorBlock(Machine& m, int row, int column, int attribute) {
  const std::string_view block(&kFullBlock, 1);
  m.SetTextColor(attribute, 0);
  PrintAt(m, row, column, block);
  PrintAt(m, row, column + 1, block);
}

void ShowAttributeBlocks(Machine& m, int row) {
  PrintLineAt(m, row, 17, "                              1  1  1  1  1  1");
  PrintLineAt(m, row + 1, 17, "0  1  2  3  4  5  6  7  8  9  0  1  2  3  4  5");
  for (int attribute = 1; attribute <= 15; ++attribute) {
    ShowColorBlock(m, row + 2, 16 + 3 * attribute, attribute);
  }
}

void ShowDesignValues(Machine& m, const DesignState& design,
                      const std::array<std::string_view, 5>& labels) {
  PrintAt(m, 9, 22, labels[0]);
  m.PrintNumber(int{design.LineLength1});
  PrintAt(m, 10, 22, labels[1]);
  m.PrintNumber(int{design.LineLength2});
  PrintAt(m, 11, 22, labels[2]);
  m.PrintNumber(design.Rotations);
  PrintAt(m, 12, 22, labels[3]);
  m.PrintNumber(int{design.RotationIndex});
  PrintAt(m, 13, 22, labels[4]);
  m.PrintNumber(int{design.ColorCount});
}

}  // namespace twl
