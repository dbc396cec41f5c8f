// The delete dialogue: the design files are listed, the numbers of the one named are shown,
// and it is deleted once the user confirms.
#include <array>
#include <string>
#include <string_view>

#include "core/design_file.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "files/name_entry.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

// Labels one character longer than the data table's, so that every value begins in column 57.
constexpr std::array<std::string_view, 5> kValueLabels = {
    " Line No.1 Length ---------------- ", " Line No.2 Length ---------------- ",
    " Total No. Rotations ------------- ", " Rotational Index ---------------- ",
    " Number of Colors ---------------- ",
};

// The numbers of the file about to be deleted, as the data table shows them.
Status ShowPreview(Machine& m, const std::string& target, const DesignState& preview) {
  m.ClearScreen();
  if (const Status s = PrintLineAt(m, 7, 21, " *  Variables of " + target + " Data File  *"); !s) {
    return s;
  }
  if (const Status s = ShowDesignValues(m, preview, kValueLabels); !s) return s;
  return PrintLineAt(m, 15, 22, " Is This The Data To DELETE (Y/N/Q) ?");
}

}  // namespace

Next DeleteDialogue(Program& program) {
  Machine& m = program.machine;
  const Outcome<NameEntry> entered = ListAndEnterFileName(
      program, kDeleteStep, "Enter Disk File Name To DELETE :", DiskDialogue::kDelete);
  if (!entered) return entered.stop();
  const NameEntry& entry = *entered;
  if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
  if (entry.outcome == NameEntry::Outcome::kAgain) return {DeleteDialogue};

  // The file is read into a record of its own, so the current design stays as it was.
  const std::string target = entry.name + ".T^W";
  if (const Status s = ReadDesignFile(m, target, program.PreviewRecord); !s) return s.stop();
  DesignState preview;
  if (const Status s = LoadShownValues(program.PreviewRecord, preview); !s) return s.stop();

  for (;;) {
    if (const Status s = ShowPreview(m, target, preview); !s) return s.stop();
    const Outcome<Key> read = m.ReadKey();
    if (!read) return read.stop();
    const Key key = *read;
    if (key.Is('Y') || key.Is('y')) break;
    if (key.Is('N') || key.Is('n')) return {DeleteDialogue};  // the file stays
    if (key.Is('Q') || key.Is('q')) return {ShowMainMenu};
    m.Beep();
  }

  if (const Status s = m.DeleteFile(target); !s) return s.stop();
  if (const Status s = m.Wait(0.5); !s) return s.stop();
  if (const Status s = PrintLineAt(m, 17, 22, target + "  Data File Has Been DELETED !"); !s) {
    return s.stop();
  }
  for (;;) {
    if (const Status s = PrintLineAt(m, 19, 22, "Do You Want To DELETE Another File (Y/N)?"); !s) {
      return s.stop();
    }
    const Outcome<Key> read = m.ReadKey();
    if (!read) return read.stop();
    const Key key = *read;
    if (key.Is('Y') || key.Is('y')) return {DeleteDialogue};
    if (key.Is('N') || key.Is('n') || key.Is('Q') || key.Is('q')) return {ShowMainMenu};
    m.Beep();
  }
}

}  // namespace twl
