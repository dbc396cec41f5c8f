// The delete dialogue: the design files are listed, the numbers of the one named are shown,
// and it is deleted once the user confirms.
#include <array>
#include <string>
#include <string_view>

#include "core/design_file.h"
#include "core/screen_text.h"
#include "core/screens.h"
#include "files/name_entry.h"
#include "platform/numbers.h"

namespace twl {

namespace {

// Labels one character longer than the data table's, so that every value begins in column 57.
constexpr std::array<std::string_view, 5> kValueLabels = {
    " Line No.1 Length ---------------- ", " Line No.2 Length ---------------- ",
    " Total No. Rotations ------------- ", " Rotational Index ---------------- ",
    " Number of Colors ---------------- ",
};

// The numbers of the file about to be deleted, as the data table shows them.
void ShowPreview(Machine& m, const std::string& target, const DesignState& preview) {
  m.ClearScreen();
  PrintLineAt(m, 7, 21, " *  Variables of " + target + " Data File  *");
  ShowDesignValues(m, preview, kValueLabels);
  m.SetCursor(15, 22);
  m.PrintText(" Is This The Data To DELETE (Y/N/Q) ?");
  m.EndLine();
}

}  // namespace

Next DeleteDialogue(Program& program) {
  Machine& m = program.machine;
  const NameEntry entry = ListAndEnterFileName(
      program, kDeleteStep, "Enter Disk File Name To DELETE :", DiskDialogue::kDelete);
  if (entry.outcome == NameEntry::Outcome::kMenu) return {ShowMainMenu};
  if (entry.outcome == NameEntry::Outcome::kAgain) return {DeleteDialogue};

  // The file is read into a record of its own, so the current design stays as it was.
  const std::string target = entry.name + ".T^W";
  ReadDesignFile(m, target, program.PreviewRecord);
  DesignState preview;
  OrThrow(LoadShownValues(program.PreviewRecord, preview));

  for (;;) {
    ShowPreview(m, target, preview);
    const std::string key = m.ReadKeys(1);
    if (key == "Y" || key == "y") break;
    if (key == "N" || key == "n") return {DeleteDialogue};  // the file stays
    if (key == "Q" || key == "q") return {ShowMainMenu};
    m.Beep();
  }

  m.DeleteFile(target);
  m.Wait(0.5);
  m.SetCursor(17, 22);
  m.PrintText(target + "  Data File Has Been DELETED !");
  m.EndLine();
  for (;;) {
    m.SetCursor(19, 22);
    m.PrintText("Do You Want To DELETE Another File (Y/N)?");
    m.EndLine();
    const std::string key = m.ReadKeys(1);
    if (key == "Y" || key == "y") return {DeleteDialogue};
    if (key == "N" || key == "n" || key == "Q" || key == "q") return {ShowMainMenu};
    m.Beep();
  }
}

}  // namespace twl
