// The file-name entry of the disk dialogues: the coloured box, the typed name and its checks.
#pragma once

#include <string>

#include "core/program.h"

namespace twl {

enum class DiskDialogue { kSave, kGet, kDelete };

struct NameEntry {
  enum class Outcome {
    kName,   // a name whose own part (after any folders) has 1 to 8 characters, to be used
    kMenu,   // "QUIT" or "MENU": back to the main menu, nothing touched
    kAgain,  // empty or too long: its message was shown and a key taken; the dialogue restarts
  };
  Outcome outcome = Outcome::kAgain;
  std::string name;  // as typed, blanks and all
};

// The box row and first column and its attribute in palettes 1, 2 and 3 for `dialogue`.
struct EntryBox {
  int row = 0;
  int column = 0;
  int attributes[3] = {0, 0, 0};
};
EntryBox EntryBoxOf(DiskDialogue dialogue);

// Draws the dialogue's box, reads a name into it and checks it.
Outcome<NameEntry> EnterFileName(Program& program, DiskDialogue dialogue);

// The start the get and delete dialogues share: the design files listed, DiskStep :=
// `disk_step` once the list stands, `prompt` at row 19, column 12, then the name in the box.
Outcome<NameEntry> ListAndEnterFileName(Program& program, float disk_step, const char* prompt,
                                        DiskDialogue dialogue);

}  // namespace twl
