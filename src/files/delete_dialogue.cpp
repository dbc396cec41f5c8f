// The delete dialogue: the design files are listed, the numbers of the one named are shown,
// and it is deleted once the user confirms.
#include <cstdint>
#include <string>

#include "core/design_file.h"
#include "core/screens.h"
#include "files/name_entry.h"
#include "platform/numbers.h"

namespace twl {

namespace {

// The numbers of the file about to be deleted, as the data table shows them.
struct Preview {
  std::int16_t length1 = 0;
  std::int16_t length2 = 0;
  float rotations = 0;
  std::int16_t rotation_index = 0;
  std::int16_t color_count = 0;
};

void ShowPreview(Machine& m, const std::string& target, const Preview& preview) {
  m.ClearScreen();
  m.SetCursor(7, 21);
  m.PrintText(" *  Variables of " + target + " Data File  *");
  m.EndLine();
  const struct {
    int row;
    const char* label;
  } lines[] = {
      {9, " Line No.1 Length ---------------- "},  {10, " Line No.2 Length ---------------- "},
      {11, " Total No. Rotations ------------- "}, {12, " Rotational Index ---------------- "},
      {13, " Number of Colors ---------------- "},
  };
  for (const auto& line : lines) {
    m.SetCursor(line.row, 22);
    m.PrintText(line.label);
    switch (line.row) {
      case 9:
        m.PrintNumber(preview.length1);
        break;
      case 10:
        m.PrintNumber(preview.length2);
        break;
      case 11:
        m.PrintNumber(preview.rotations);
        break;
      case 12:
        m.PrintNumber(preview.rotation_index);
        break;
      default:
        m.PrintNumber(preview.color_count);
        break;
    }
  }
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
  DesignNumbers& record = program.PreviewRecord;
  ReadDesignFile(m, target, record);
  Preview preview;
  preview.length1 = ToInt16(record[2]);
  preview.length2 = ToInt16(record[3]);
  preview.rotations = record[4];
  preview.rotation_index = ToInt16(record[5]);
  preview.color_count = ToInt16(record[6]);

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
