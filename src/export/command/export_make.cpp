// Making one export: the design read and walked once, then the command table's maker.
#include "export/command/export_make.h"

#include <utility>

#include "export/command/export_commands.h"
#include "export/design/design_input.h"
#include "export/design/pin_loads.h"
#include "export/design/true_circle.h"

namespace twl::exporter {

namespace {

// Whether any chord runs between two different pins of the real circle.
bool HasLength(const std::vector<WalkedChord>& chords) {
  for (const WalkedChord& walked : chords) {
    if (RealPin(walked.chord.start_pin) != RealPin(walked.chord.end_pin)) return true;
  }
  return false;
}

// The design the options name: a demonstration, a design file or a design code.
Result<LoadedDesign> LoadDesign(const ExportOptions& options) {
  if (options.demonstration) return LoadDemonstration(*options.demonstration);
  const Result<DesignInput> input = ReadDesignInput(options.design_path);
  if (!input) return FailedAbout(options.design_path, input.message());
  Result<LoadedDesign> loaded = input->bytes ? LoadDesignBytes(input->name, *input->bytes)
                                             : LoadDesignRecord(input->name, *input->record);
  if (!loaded) return FailedAbout(input->name, loaded.message());
  return loaded;
}

// The design's chords, when there is something to draw or wind.
Result<std::vector<WalkedChord>> ChordsOf(const LoadedDesign& design) {
  Outcome<std::vector<WalkedChord>> walked = WalkAllChords(design.winding);
  if (!walked) {
    const int code = ErrorNumber(walked.stop().code());
    return FailedAbout(design.name, "the design does not draw: error " + std::to_string(code) +
                                        " (" + FailureMeaning(code) + ")");
  }
  std::vector<WalkedChord> chords = std::move(*walked);
  if (!HasLength(chords)) {
    return FailedAbout(design.name,
                       chords.empty() ? "the design has no chords: there is nothing to draw or wind"
                                      : "every one of its " + std::to_string(chords.size()) +
                                            " chords runs from a pin to itself (length 0): there "
                                            "is nothing to draw or wind");
  }
  return chords;
}

Result<Made> Make(const ExportOptions& options, std::vector<Note>& notes) {
  const CommandEntry& command = CommandOf(options.kind);
  const Maker maker = command.writes.size() == 0 ? command.print : MakerOf(command, options.format);
  // The command line lets no other format through; a format is never guessed.
  if (maker == nullptr) {
    return FailedAbout(options.output, std::string(command.name) + " cannot write " +
                                           std::string(FormatOf(options.format).name));
  }
  LoadedDesign design;
  std::vector<WalkedChord> chords;
  std::vector<int> used_pins;
  if (command.design == DesignUse::kAlways || options.used_pins) {
    Result<LoadedDesign> loaded = LoadDesign(options);
    if (!loaded) return loaded.failure();
    design = std::move(*loaded);
    if (!design.note.empty()) notes.push_back({design.name, design.note});
    if (command.walks_chords) {
      Result<std::vector<WalkedChord>> walked = ChordsOf(design);
      if (!walked) return walked.failure();
      chords = std::move(*walked);
      if (options.used_pins) used_pins = PinLoadsOf(chords).UsedPins();
    }
  }
  return maker({options, command.name, design, chords, used_pins, notes});
}

}  // namespace

Export MakeExport(const ExportOptions& options) {
  std::vector<Note> notes;
  Result<Made> made = Make(options, notes);
  return {std::move(made), std::move(notes)};
}

}  // namespace twl::exporter
