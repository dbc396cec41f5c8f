// The save dialogue: over the data table still on the screen, a name is asked for and the last
// drawn design is written under it.
#include "core/design_file.h"
#include "core/screens.h"
#include "files/name_entry.h"

namespace twl {

Next SaveDialogue(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    program.DiskStep = kSaveStep;
    if (program.DirectoryFull) {
      // The last directory list filled its area: a hint only, the save goes on.
      m.SetCursor(21, 26);
      m.PrintText("Time to Delete some TWL Data Files");
      m.SetCursor(22, 26);
      m.PrintText("   Screen Display Area is FULL   ");
    }
    m.SetCursor(17, 20);
    m.PrintText("Enter Up To 8 Letter File Name:");
    m.EndLine();

    const NameEntry entry = EnterFileName(program, DiskDialogue::kSave);
    if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
    if (entry.outcome == NameEntry::Outcome::kAgain) continue;  // same screen, asked again

    // The name is kept even when the file cannot be written, as it was typed.
    program.DataFileName = entry.name + ".T^W";
    WriteDesignFile(program, program.DataFileName);
    return {ShowMainMenu};
  }
}

}  // namespace twl
