// The file-name entry: 8 full blocks in the dialogue's colour, the name typed over them, and the
// checks for "QUIT"/"MENU", an empty name and a file name longer than 8 characters.
#include "files/name_entry.h"

#include "core/palettes.h"
#include "core/screen_text.h"
#include "files/directory_readback.h"
#include "platform/dos_names.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr int kBoxCells = 8;
constexpr std::size_t kMaxNameLength = 8;

// The two message lines at rows 21 and 22, then the wait for a key. The save dialogue writes
// over the warning lines that may stand there, so its texts carry blanks to cover them and no
// line end; the other dialogues end each line.
void ShowNameMessage(Machine& m, DiskDialogue dialogue, const std::string& save_line,
                     const std::string& line) {
  const bool save = dialogue == DiskDialogue::kSave;
  m.SetCursor(21, 26);
  m.PrintText(save ? save_line : line);
  if (!save) m.EndLine();
  m.SetCursor(22, 26);
  m.PrintText(save ? "Press Any Key to Continue          " : "Press Any Key to Continue");
  if (!save) m.EndLine();
  m.WaitForKey();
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

NameEntry EnterFileName(Program& program, DiskDialogue dialogue) {
  Machine& m = program.machine;
  const EntryBox box = EntryBoxOf(dialogue);
  const int palette_index = program.PaletteNumber - 1;
  if (palette_index < 0 || palette_index > 2) Throw(Fail(ErrorCode::kSubscript));
  m.SetTextColor(box.attributes[palette_index], 0);
  m.SetCursor(box.row, box.column);
  m.PrintText(std::string(kBoxCells, kFullBlock));
  m.SetTextColor(PromptAttribute(program), 0);
  m.SetCursor(box.row, box.column);

  NameEntry entry;
  entry.name = m.InputField();
  const std::string& name = entry.name;
  if (name == "QUIT" || name == "MENU" || name == "quit" || name == "menu") {
    entry.outcome = NameEntry::Outcome::kMenu;
  } else if (name.empty()) {
    ShowNameMessage(m, dialogue, "Must Use One Letter - File Name...   ",
                    "Must Use One Letter - File Name...");
    entry.outcome = NameEntry::Outcome::kAgain;
  } else if (LastDosComponent(name).size() > kMaxNameLength) {
    // A name may lead through folders (SUB\NAME): the file's own name is what holds 8 letters;
    // the folders' names the file system judges when the file is opened.
    ShowNameMessage(m, dialogue, name + " Is More Than 8 Letters    ",
                    name + " Is More Than 8 Letters");
    entry.outcome = NameEntry::Outcome::kAgain;
  } else {
    // Nothing else is checked here: a name the file system refuses fails when it is opened.
    entry.outcome = NameEntry::Outcome::kName;
  }
  return entry;
}

NameEntry ListAndEnterFileName(Program& program, float disk_step, const char* prompt,
                               DiskDialogue dialogue) {
  Machine& m = program.machine;
  ListDesignFiles(program);
  program.DiskStep = disk_step;
  m.SetCursor(19, 12);
  m.PrintText(prompt);
  m.EndLine();
  return EnterFileName(program, dialogue);
}

}  // namespace twl
