// The save dialogue: over the data table still on the screen, a name is asked for and the last
// drawn design is written under it.
#include "core/design_file.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "files/name_entry.h"

namespace twl {

Next SaveDialogue(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    program.DiskStep = kSaveStep;
    if (program.DirectoryFull) {
      // The last directory list filled its area: a hint only, the save goes on.
      if (const Status s = PrintAt(m, 21, 26, "Time to Delete some TWL Data Files"); !s) {
        return s.stop();
      }
      if (const Status s = PrintAt(m, 22, 26, "   Screen Display Area is FULL   "); !s) {
        return s.stop();
      }
    }
    if (const Status s = PrintLineAt(m, 17, 20, "Enter Up To 8 Letter File Name:"); !s) {
      return s.stop();
    }

    const Outcome<NameEntry> entered = EnterFileName(program, DiskDialogue::kSave);
    if (!entered) return entered.stop();
    const NameEntry& entry = *entered;
    if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
    if (entry.outcome == NameEntry::Outcome::kAgain) continue;  // same screen, asked again

    // The name is kept even when the file cannot be written, as it was typed.
    program.DataFileName = entry.name + ".T^W";
    if (const Status s = WriteDesignFile(program, program.DataFileName); !s) return s.stop();
    return {ShowMainMenu};
  }
}

}  // namespace twl
