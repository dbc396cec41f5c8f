// The file-name entry: 8 full blocks in the dialogue's colour, the name typed over them, and the
// checks for "QUIT"/"MENU", an empty name and a file name longer than 8 characters.
#include "files/name_entry.h"

#include <utility>

#include "core/palettes.h"
#include "core/screen_text.h"
#include "files/directory_readback.h"
#include "numbers/numbers.h"
#include "platform/machine/dos_names.h"

namespace twl {

namespace {

constexpr int kBoxCells = 8;
constexpr std::size_t kMaxNameLength = 8;

// The two message lines at rows 21 and 22, then the wait for a key. The save dialogue writes
// over the warning lines that may stand there, so its texts carry blanks to cover them and no
// line end; the other dialogues end each line.
Status ShowNameMessage(Machine& m, DiskDialogue dialogue, const std::string& save_line,
                       const std::string& line) {
  const bool save = dialogue == DiskDialogue::kSave;
  if (const Status s = PrintAt(m, 21, 26, save ? save_line : line); !s) return s;
  if (!save) m.EndLine();
  const char* key_line = save ? "Press Any Key to Continue          " : "Press Any Key to Continue";
  if (const Status s = PrintAt(m, 22, 26, key_line); !s) return s;
  if (!save) m.EndLine();
  return m.WaitForKey();
}

}  // namespace

EntryBox EntryBoxOf(DiskDialogue dialogue) {
  // Save and get show a blue box, delete a red one, whatever the palette.
  switch (dialogue) {
    case DiskDialogue::kSave:
      return {17, 52, {1, 10, 4}};
    case DiskDialogue::kGet:
      return {19, 50, {1, 10, 4}};
    case DiskDialogue::kDelete:
      break;
  }
  return {19, 45, {4, 2, 2}};
}

Outcome<NameEntry> EnterFileName(Program& program, DiskDialogue dialogue) {
  Machine& m = program.machine;
  const EntryBox box = EntryBoxOf(dialogue);
  const int palette_index = program.PaletteNumber - 1;
  if (palette_index < 0 || palette_index > 2) return Fail(ErrorCode::kSubscript);
  if (const Status s = m.SetTextColor(box.attributes[palette_index], 0); !s) return s.stop();
  if (const Status s = PrintAt(m, box.row, box.column, std::string(kBoxCells, kFullBlock)); !s) {
    return s.stop();
  }
  if (const Status s = m.SetTextColor(PromptAttribute(program), 0); !s) return s.stop();
  if (const Status s = m.SetCursor(box.row, box.column); !s) return s.stop();

  NameEntry entry;
  Outcome<std::string> typed = m.InputField();
  if (!typed) return typed.stop();
  entry.name = std::move(*typed);
  const std::string& name = entry.name;
  Status shown;
  if (name == "QUIT" || name == "MENU" || name == "quit" || name == "menu") {
    entry.outcome = NameEntry::Outcome::kMenu;
  } else if (name.empty()) {
    shown = ShowNameMessage(m, dialogue, "Must Use One Letter - File Name...   ",
                            "Must Use One Letter - File Name...");
    entry.outcome = NameEntry::Outcome::kAgain;
  } else if (LastDosComponent(name).size() > kMaxNameLength) {
    // A name may lead through folders (SUB\NAME): the file's own name is what holds 8 letters;
    // the folders' names the file system judges when the file is opened.
    shown = ShowNameMessage(m, dialogue, name + " Is More Than 8 Letters    ",
                            name + " Is More Than 8 Letters");
    entry.outcome = NameEntry::Outcome::kAgain;
  } else {
    // Nothing else is checked here: a name the file system refuses fails when it is opened.
    entry.outcome = NameEntry::Outcome::kName;
  }
  if (!shown) return shown.stop();
  return entry;
}

Outcome<NameEntry> ListAndEnterFileName(Program& program, float disk_step, const char* prompt,
                                        DiskDialogue dialogue) {
  Machine& m = program.machine;
  if (const Status s = ListDesignFiles(program); !s) return s.stop();
  program.DiskStep = disk_step;
  if (const Status s = PrintLineAt(m, 19, 12, prompt); !s) return s.stop();
  return EnterFileName(program, dialogue);
}

}  // namespace twl
