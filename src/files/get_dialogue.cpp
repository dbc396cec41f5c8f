// The get dialogue: the design files are listed, the one named is read into the design state
// and drawn again.
#include "core/design_file.h"
#include "core/screens.h"
#include "files/name_entry.h"

namespace twl {

Next GetDialogue(Program& program) {
  Machine& m = program.machine;
  const NameEntry entry = ListAndEnterFileName(
      program, kGetStep, "Enter Only Disk File Name, not .T^W :", DiskDialogue::kGet);
  if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
  if (entry.outcome == NameEntry::Outcome::kAgain) return {GetDialogue};  // a new list

  program.DataFileName = entry.name + ".T^W";
  ReadDesignFile(m, program.DataFileName, program.DesignRecord);
  LoadDesign(program);
  // The drawing of the loaded type, as "L" draws the last design; any other type ends the
  // program with "ERROR ERROR...".
  return RedisplayLastDesign(program);
}

}  // namespace twl
