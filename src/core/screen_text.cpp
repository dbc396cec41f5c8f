// Placing text and colour blocks on the screen.
#include "core/screen_text.h"

namespace twl {

Status PrintAt(Machine& m, int row, int column, std::string_view text) {
  // A refused position returns before any text is printed.
  if (const Status placed = m.SetCursor(row, column); !placed) return placed;
  m.PrintText(text);
  return {};
}

Status PrintLineAt(Machine& m, int row, int column, std::string_view text) {
  if (const Status printed = PrintAt(m, row, column, text); !printed) return printed;
  m.EndLine();
  return {};
}

Status ShowColorBlock(Machine& m, int row, int column, int attribute) {
  // The length is given because kFullBlock is a single character with no terminating zero.
  const std::string_view block(&kFullBlock, 1);
  if (const Status colored = m.SetTextColor(attribute, 0); !colored) return colored;
  if (const Status printed = PrintAt(m, row, column, block); !printed) return printed;
  return PrintAt(m, row, column + 1, block);
}

Status ShowAttributeBlocks(Machine& m, int row) {
  // The tens digits of 10 to 15; the units stand on the row below, so 12 reads downwards as 1 over
  // 2.
  if (const Status s = PrintLineAt(m, row, 17, "                              1  1  1  1  1  1");
      !s) {
    return s;
  }
  if (const Status s =
          PrintLineAt(m, row + 1, 17, "0  1  2  3  4  5  6  7  8  9  0  1  2  3  4  5");
      !s) {
    return s;
  }
  for (int attribute = 1; attribute <= 15; ++attribute) {
    // Number n has its last digit at column 17 + 3n and its block starts one column to the left:
    // attribute 1 covers columns 19 and 20, attribute 15 covers 61 and 62.
    if (const Status s = ShowColorBlock(m, row + 2, 16 + 3 * attribute, attribute); !s) return s;
  }
  return {};
}

Status ShowDesignValues(Machine& m, const DesignState& design,
                        const std::array<std::string_view, 5>& labels) {
  // Fixed rows 9..13 at column 22: always on the screen.
  const auto label = [&](int row, std::size_t index) { return PrintAt(m, row, 22, labels[index]); };
  if (const Status s = label(9, 0); !s) return s;
  // The value starts where the label left the cursor, so each label must be printed just before
  // its number. A failure further down leaves the rows above already shown.
  m.PrintNumber(int{design.LineLength1});
  if (const Status s = label(10, 1); !s) return s;
  m.PrintNumber(int{design.LineLength2});
  if (const Status s = label(11, 2); !s) return s;
  m.PrintNumber(design.Rotations);
  if (const Status s = label(12, 3); !s) return s;
  m.PrintNumber(int{design.RotationIndex});
  if (const Status s = label(13, 4); !s) return s;
  m.PrintNumber(int{design.ColorCount});
  return {};
}

}  // namespace twl
