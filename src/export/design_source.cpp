// Loading a design from a file's bytes or from the demonstration table.
#include "export/design_source.h"

#include <cctype>

#include "core/demo_table.h"
#include "core/design_file.h"
#include "core/palettes.h"
#include "core/pin_table.h"
#include "core/screens.h"
#include "design/design_drawing.h"

namespace twl::exporter {

namespace {

// Loads a design into the one program that DesignerState owns and hands back a LoadedDesign taken
// from it. Bytes are read into a record, the record is loaded into the program and its type picks
// the mode; a demonstration sets the program's numbers directly. Both ways end in CurrentDesign,
// which reads the winding out of the program. Each load overwrites the program's numbers, so a
// state holds one current design at a time.
std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The current design of `state` in `mode`. A triangle design without a first chord is not drawn
// by the designer: it draws demonstration 1 in its place, and so does the export.
LoadedDesign CurrentDesign(DesignerState& state, std::string name, WindingMode mode) {
  Program& program = state.program();
  LoadedDesign design{std::move(name), {}, ""};
  // Only triangle designs are replaced; the other modes keep a first length below 1.
  if (mode == WindingMode::kTriangle && program.LineLength1 < 1) {
    // This must run before the note and the winding are made, since both read what it leaves in
    // the program. The design keeps the name it was asked for.
    RunDemoDesign(program, 1);
    design.note = "chord length 1 is below 1, so TWL draws demonstration 1 (" +
                  program.DataFileName + ") instead; so does this export";
  }
  design.winding = CurrentWinding(program, mode);
  return design;
}

}  // namespace

// The machine is built on the front end and the program on the machine. The body then sets up the
// screen, the pins and the palette before any design is loaded.
DesignerState::DesignerState()
    : front_end_(HeadlessOptions{}), machine_(front_end_), program_(machine_) {
  machine_.SetDisplayMode(DisplayMode::kGraphics);
  machine_.SetTextColor(14, 0);
  program_.PinTable = ComputePinTable();
  program_.PaletteTable = kPalettes[0];
}

std::optional<int> FindDemonstration(std::string_view name) {
  const std::string upper = Upper(name);
  for (int number = 1; number <= static_cast<int>(kDemoTable.size()); ++number) {
    const std::string digit = std::to_string(number);
    const std::string file =
        std::string(kDemoTable[static_cast<std::size_t>(number - 1)].file_name);
    // A name without a dot is kept whole, because find then returns npos.
    const std::string stem = file.substr(0, file.find('.'));
    // Only the asked name is folded to upper case. For number 2, "2" and "demo2" match, but "02"
    // does not.
    if (upper == digit || upper == "DEMO" + digit || upper == file || upper == stem) return number;
  }
  return std::nullopt;
}

LoadedDesign LoadDemonstration(DesignerState& state, int number) {
  Program& program = state.program();
  RunDemoDesign(program, number);  // sets the numbers; the drawing it names is not run
  return CurrentDesign(state, program.DataFileName, WindingMode::kTriangle);
}

std::optional<LoadedDesign> LoadDesignBytes(DesignerState& state, std::string_view name,
                                            std::string_view bytes, std::string& error) {
  DesignNumbers record{};
  ReadDesignNumbers(bytes, record);
  return LoadDesignRecord(state, name, record, error);
}

std::optional<LoadedDesign> LoadDesignRecord(DesignerState& state, std::string_view name,
                                             const DesignNumbers& record, std::string& error) {
  Program& program = state.program();
  // LoadDesign is given only the program, so the record has to be in place first.
  program.DesignRecord = record;
  LoadDesign(program);
  const std::optional<WindingMode> mode = WindingModeOf(program.DesignType);
  // On an unknown type the caller gets only the error, but the program already holds the rejected
  // record.
  if (!mode) {
    error = "design type " + std::to_string(program.DesignType) +
            " is none of 1010 (triangles), 1020 (one line) and 1030 (two lines); TWL ends with "
            "\"ERROR ERROR...\" on it";
    return std::nullopt;
  }
  return CurrentDesign(state, std::string(name), *mode);
}

// An unlisted code still yields a text with its number, so 13 reads "the designer's error 13".
std::string FailureMeaning(int code) {
  switch (code) {
    case 6:
      return "overflow: a number does not fit a whole number of the design (for the pass count: "
             "reduce the number of rotations)";
    case 9:
      return "subscript out of range: a pin or colour position outside the tables";
    case 11:
      return "division by zero: no colours, or a rotational index of 0";
    case 62:
      return "input past end: the file ends before its 22nd number";
    default:
      return "the designer's error " + std::to_string(code);
  }
}

}  // namespace twl::exporter
