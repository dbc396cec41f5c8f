// Listing the design files and reading the list back from the screen.
#include "files/directory_readback.h"

#include <string>

#include "core/screen_text.h"

namespace twl {

namespace {
constexpr std::string_view kBytes = "Bytes";
// From this row on the list area counts as filling up.
constexpr int kFullFromRow = 18;
// Taken as the end of the list when its free-bytes line was pushed out of the searched rows.
constexpr int kOverflowRow = 20;
}  // namespace

int FindFreeBytesRow(const Machine& machine) {
  for (int row = 4; row <= 19; ++row) {
    for (int column = 1; column <= 20; ++column) {
      bool found = true;
      for (std::size_t i = 0; i < kBytes.size() && found; ++i) {
        found = machine.ReadScreenChar(row, column + static_cast<int>(i)) ==
                static_cast<unsigned char>(kBytes[i]);
      }
      if (found) return row;
    }
  }
  return 0;
}

Status ListDesignFiles(Program& program) {
  Machine& m = program.machine;
  m.ClearScreen();
  program.DiskStep = kListingStep;
  if (const Status s = PrintAt(m, 1, 12, "List of Threadwhirl files on Disk:"); !s) return s;
  if (const Status s = m.SetCursor(2, 12); !s) return s;
  if (const Status s = m.ListDirectory("*.T^W"); !s) return s;

  int end_row = FindFreeBytesRow(m);
  if (end_row == 0) {
    if (const Status s = PrintLineAt(m, 21, 26, " Files Display Area is FULL UP"); !s) return s;
    end_row = kOverflowRow;
  }
  program.DirectoryFull = end_row >= kFullFromRow;
  // Erases the free-bytes line, so the name prompt stands over the list alone.
  return PrintLineAt(m, end_row, 1, std::string(36, ' '));
}

}  // namespace twl
