// The get dialogue: the design files are listed, the one named is read into the design state
// and drawn again.
#include <string>

#include "core/design_file.h"
#include "core/screens.h"
#include "files/name_entry.h"

namespace twl {

Next GetDialogue(Program& program) {
  const Outcome<NameEntry> entered = ListAndEnterFileName(
      program, kGetStep, "Enter Only Disk File Name, not .T^W :", DiskDialogue::kGet);
  if (!entered) return entered.stop();
  const NameEntry& entry = *entered;
  if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
  if (entry.outcome == NameEntry::Outcome::kAgain) return {GetDialogue};  // a new list

  // The file becomes the current design, with its name, only when it holds a whole design;
  // otherwise the error handler tells why and the design in memory stays as it was.
  const std::string name = entry.name + ".T^W";
  if (const Status taken = TakeOverDesignFile(program, name); !taken) return taken.stop();
  program.DataFileName = name;
  // The drawing of the loaded type, as "L" draws the last design.
  return RedisplayLastDesign(program);
}

}  // namespace twl
