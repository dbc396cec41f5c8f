// Running one export.
#include "export/export_run.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "export/contact_sheet.h"
#include "export/design_input.h"
#include "export/design_source.h"
#include "export/design_summary.h"
#include "export/export_options.h"
#include "export/export_version.h"
#include "export/output_file.h"
#include "export/physical_picture.h"
#include "export/picture_options.h"
#include "export/pin_loads.h"
#include "export/pin_positions.h"
#include "export/pin_template.h"
#include "export/screen_picture.h"
#include "export/spin_animation.h"
#include "export/spin_gif.h"
#include "export/template_options.h"
#include "export/thread_budget.h"
#include "export/true_circle.h"
#include "export/walked_chords.h"
#include "export/winding_list.h"
#include "export/winding_player.h"

namespace twl::exporter {

namespace {

// Turns one parsed command line into one export and a process exit status. RunExport answers help,
// version and bad arguments itself, then hands the options to a Run. Its Go loads the design,
// walks its chords once and passes control to the method of the chosen command, which builds the
// content and gives it to a writer. Those methods share the design, chords and used pins kept in
// Run, so Go must fill them first. Problems, notes and warnings go to the error stream, and only
// failures change the status.
constexpr char kProgram[] = "twl-export";
constexpr int kDone = 0;
constexpr int kFailed = 1;
// Kept for a command line that does not parse; a value that is merely out of range ends with
// kFailed instead.
constexpr int kWrongUse = 2;

// Lists every format without a default, so that a compiler can warn when a new one is added but
// not placed here. An empty result makes Picture answer NotWritten.
std::optional<PictureFormat> PictureFormatOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::kPng:
      return PictureFormat::kPng;
    case ExportFormat::kSvg:
      return PictureFormat::kSvg;
    case ExportFormat::kPdf:
      return PictureFormat::kPdf;
    case ExportFormat::kGif:
    case ExportFormat::kCsv:
    case ExportFormat::kText:
    case ExportFormat::kHtml:
    case ExportFormat::kDxf:
      break;
  }
  return std::nullopt;
}

// Unlike its two neighbours this has no empty result: whatever is not named becomes PNG. It
// therefore relies on Go having refused the formats a sheet cannot be written in.
SheetFormat SheetFormatOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::kSvg:
      return SheetFormat::kSvg;
    case ExportFormat::kPdf:
      return SheetFormat::kPdf;
    case ExportFormat::kHtml:
      return SheetFormat::kHtml;
    default:
      return SheetFormat::kPng;
  }
}

std::optional<TemplateFormat> TemplateFormatOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::kSvg:
      return TemplateFormat::kSvg;
    case ExportFormat::kPdf:
      return TemplateFormat::kPdf;
    case ExportFormat::kPng:
    case ExportFormat::kGif:
    case ExportFormat::kCsv:
    case ExportFormat::kText:
    case ExportFormat::kHtml:
    case ExportFormat::kDxf:
      break;
  }
  return std::nullopt;
}

// Whether any chord runs between two different pins of the real circle.
bool HasLength(const std::vector<WalkedChord>& chords) {
  // An empty list falls through to false, so Go needs only one test for both kinds of undrawable
  // design.
  for (const WalkedChord& walked : chords) {
    // Both ends go through RealPin first, so two numbers for the same real pin count as no length.
    if (RealPin(walked.chord.start_pin) != RealPin(walked.chord.end_pin)) return true;
  }
  return false;
}

// Serves a single export: it keeps references to the options and both streams, which must outlive
// it, and Go fills the remaining state in order.
class Run {
 public:
  Run(const ExportOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err) {}

  int Go() {
    // The command line lets no other format through; a format is never guessed.
    if (options_.kind != ExportKind::kCode && !Writes(CommandOf(options_.kind), options_.format)) {
      return NotWritten();
    }
    // These two commands need only a diameter unless --used-pins is given, so without it they run
    // before any design is loaded.
    const bool pins_only =
        options_.kind == ExportKind::kTemplate || options_.kind == ExportKind::kPins;
    if (pins_only && !options_.used_pins) {
      return options_.kind == ExportKind::kTemplate ? Template() : Pins();
    }
    if (!Load()) return kFailed;
    // The code is made from the winding alone, so it is printed before the walk and also for a
    // design that does not draw.
    if (options_.kind == ExportKind::kCode) return Code();
    Outcome<std::vector<WalkedChord>> walked = WalkAllChords(design_.winding);
    if (!walked) {
      const int code = ErrorNumber(walked.stop().code());
      return Fail(design_.name, "the design does not draw: error " + std::to_string(code) + " (" +
                                    FailureMeaning(code) + ")");
    }
    chords_ = std::move(*walked);
    // Tested before the used pins are taken, so a template or pin file is not made from a design
    // that winds nothing.
    if (!HasLength(chords_)) {
      return Fail(design_.name, chords_.empty()
                                    ? "the design has no chords: there is nothing to draw or wind"
                                    : "every one of its " + std::to_string(chords_.size()) +
                                          " chords runs from a pin to itself (length 0): there is "
                                          "nothing to draw or wind");
    }
    if (pins_only) {
      // Must be set before Template or Pins runs, since both read used_pins_ and not the chords.
      used_pins_ = PinLoadsOf(chords_).UsedPins();
      return options_.kind == ExportKind::kTemplate ? Template() : Pins();
    }
    switch (options_.kind) {
      case ExportKind::kScreen:
        return Screen();
      case ExportKind::kPicture:
        return Picture();
      case ExportKind::kSpin:
        return Spin();
      case ExportKind::kList:
        return List();
      case ExportKind::kPlayer:
        return Player();
      case ExportKind::kSheet:
        return Sheet();
      // These kinds have returned above; they are listed so that the switch covers every kind
      // without a default.
      case ExportKind::kTemplate:
      case ExportKind::kPins:
      case ExportKind::kCode:
        break;
    }
    return kDone;
  }

 private:
  // Returns kFailed so that a caller can report and return in one statement. An empty name drops
  // its prefix: Fail("", "too big") prints "twl-export: too big".
  int Fail(const std::string& name, const std::string& problem) {
    err_ << kProgram << ": " << (name.empty() ? "" : name + ": ") << problem << "\n";
    return kFailed;
  }
  // The error must stay a reference. Callers pass the writer's call and the string it fills as
  // arguments of one call, and the text is read only here, after the writer has run; a copy could
  // be taken before it.
  int Written(bool ok, const std::string& error) {
    return ok ? kDone : Fail(options_.output, error);
  }
  // A format the command does not write (the command line lets none through).
  int NotWritten() {
    return Fail(options_.output, std::string(CommandOf(options_.kind).name) + " cannot write " +
                                     std::string(FormatOf(options_.format).name));
  }

  // Fills design_ or reports why not and returns false, in which case design_ must not be used.
  bool Load() {
    if (options_.demonstration) {
      design_ = LoadDemonstration(*options_.demonstration);
    } else {
      std::string error;
      const std::optional<DesignInput> input = ReadDesignInput(options_.design_path, error);
      // Fail never returns kDone, so the comparison is always false: it reports and gives the bool
      // in one expression.
      if (!input) return Fail(options_.design_path, error) == kDone;
      // An input carries either bytes or a record; without bytes the record is dereferenced
      // unchecked, so ReadDesignInput has to supply one of them.
      std::optional<LoadedDesign> loaded =
          input->bytes ? LoadDesignBytes(input->name, *input->bytes, error)
                       : LoadDesignRecord(input->name, *input->record, error);
      if (!loaded) return Fail(input->name, error) == kDone;
      design_ = *loaded;
    }
    // A note is not a failure: it is shown and the export goes on.
    if (!design_.note.empty())
      err_ << kProgram << ": " << design_.name << ": " << design_.note << "\n";
    return true;
  }

  // A diameter a list, a player or the pins can be measured on (its range the command line
  // checked).
  bool DiameterOk() {
    // Pins and List call this before they dereference the optional diameter. An empty problem
    // means it can be used.
    const std::string problem = DiameterProblem(options_.diameter);
    if (problem.empty()) return true;
    Fail("", problem);
    return false;
  }

  // The budget's warning about the rim, on standard error.
  void WarnOfRim(const WindingList& list, const ThreadBudget& budget) {
    // With cut jumps no thread runs along the rim, so there is nothing to warn about.
    if (budget.options.jumps != JumpThread::kAlongRim) return;
    const std::string warning = RimWarning(list, budget);
    if (!warning.empty())
      err_ << kProgram << ": warning: " << design_.name << ": " << warning << "\n";
  }

  // The code part may be empty, for a design whose colours have no short code; users of the title
  // must allow for that, as Sheet does.
  DesignTitle Title() const {
    return {design_.name, DesignCodeOf(design_.winding), DescribeDesign(design_.winding)};
  }

  int Code() {
    const std::string code = DesignCodeOf(design_.winding);
    if (code.empty()) {
      return Fail(design_.name,
                  "has no design code: its colour count is not 1..16 or a colour is not 0..15");
    }
    // Goes to the output stream given to RunExport, not to options_.output.
    out_ << code << "\n";
    return kDone;
  }

  int WriteText(const std::string& text) {
    OutputFile file(options_.output);
    if (!file.is_open()) return Fail(options_.output, file.error());
    file.Write(text.data(), text.size());
    // The status rests on Commit, so it has to come last, after the whole text has been handed
    // over.
    return file.Commit() ? kDone : Fail(options_.output, file.error());
  }

  int Pins() {
    if (!DiameterOk()) return kFailed;
    // Starts from the full circle; the options then narrow the pins or add to them, and what is
    // not asked for stays unset.
    MachinePins pins = AllPins(options_.diameter->mm);
    if (options_.used_pins) pins.pins = used_pins_;
    if (options_.hole_diameter) pins.hole_mm = options_.hole_diameter->mm;
    pins.numbers = options_.numbers;
    if (options_.board_diameter) {
      pins.board_mm = options_.board_diameter->mm;
      // Half a hole sticks out on each side of the pin circle, which adds one whole hole diameter:
      // a 500 mm circle with 3 mm holes needs a board larger than 503 mm.
      const double inside = pins.diameter_mm + pins.hole_mm.value_or(0);
      // Written as a negated "larger than" so that an equal size, or a value that is not a number,
      // is refused too.
      if (!(*pins.board_mm > inside)) {
        const LengthUnit unit = options_.board_diameter->unit;
        return Fail("",
                    "a board of " + FormatLength(*pins.board_mm, unit) +
                        " does not hold the pins: it must be larger than " +
                        FormatLength(inside, unit) +
                        (pins.hole_mm ? " (the pin circle and its holes)" : " (the pin circle)"));
      }
    }
    const double spacing = PinSpacing(pins.diameter_mm);
    // Only a warning, the file is still written. On a 500 mm circle 628 pins stand about 2.5 mm
    // apart, so 3 mm holes overlap.
    if (pins.hole_mm && *pins.hole_mm >= spacing) {
      const LengthUnit unit = options_.hole_diameter->unit;
      err_ << kProgram << ": warning: holes of " << FormatLength(*pins.hole_mm, unit)
           << " touch or overlap: neighbouring pins stand " << FormatLength(spacing, unit)
           << " apart\n";
    }
    switch (options_.format) {
      case ExportFormat::kDxf:
        return WriteText(PinPositionsDxf(pins));
      case ExportFormat::kSvg:
        return WriteText(PinPositionsSvg(pins));
      default:
        return WriteText(PinPositionsCsv(pins));
    }
  }

  int Screen() {
    // The chords have to be on screen_ before it is written out as PNG.
    DrawOnScreen(screen_, chords_);
    std::string error;
    const bool ok = WriteScreenPng(screen_, PaletteColors(options_.palette), options_.four_by_three,
                                   options_.output, error);
    return Written(ok, error);
  }

  int Picture() {
    const PictureOptions picture = PictureOptionsOf(options_, Title());
    const std::optional<PictureFormat> format = PictureFormatOf(options_.format);
    if (!format) return NotWritten();
    std::string error;
    // Run here for its verdict alone, so that an impossible layout is reported before any output
    // is started.
    if (!LayOutPicture(picture, *format, error)) return Fail("", error);
    return Written(WritePicture(chords_, picture, *format, options_.output, error), error);
  }

  int Spin() {
    const SpinOutcome made = SpinOf(design_.winding, chords_, PaletteColors(options_.palette),
                                    options_.delay_units, options_.four_by_three);
    if (!made.spin) return Fail(design_.name, made.problem);
    // Refers into made, which must stay alive until the GIF is written.
    const SpinAnimation& spin = *made.spin;
    if (!spin.still_note.empty())
      err_ << kProgram << ": " << design_.name << ": " << spin.still_note << "\n";
    if (!spin.short_pause_note.empty()) {
      err_ << kProgram << ": " << options_.output << ": " << spin.short_pause_note << "\n";
    }
    std::string error;
    return Written(WriteSpinGif(spin.raster, spin.frames, options_.output, error), error);
  }

  int List() {
    if (!DiameterOk()) return kFailed;
    const WindingList list = BuildWindingList(chords_, PaletteColors(options_.palette),
                                              *options_.diameter, options_.order);
    const ThreadBudget budget = BudgetOf(list, options_.budget);
    // The warning is given before the write, so it appears even if writing then fails.
    WarnOfRim(list, budget);
    return WriteText(options_.format == ExportFormat::kCsv ? WindingCsv(list, budget)
                                                           : WindingText(list, budget, Title()));
  }

  int Player() {
    // The diameter is optional for a player. The list built here serves only the rim warning; the
    // page itself is made from the chords.
    if (options_.diameter) {
      const WindingList list = BuildWindingList(chords_, PaletteColors(options_.palette),
                                                *options_.diameter, options_.order);
      WarnOfRim(list, BudgetOf(list, options_.budget));
    }
    PlayerOptions player;
    player.colors = PaletteColors(options_.palette);
    player.order = options_.order;
    player.diameter = options_.diameter;
    player.budget = options_.budget;
    return WriteText(PlayerHtml(chords_, Title(), player));
  }

  // The design and its variations (the default mix, or the --vary range) as a contact sheet.
  int Sheet() {
    std::vector<DesignState> designs;
    if (options_.vary) {
      const Result<std::vector<Variation>> range = RangeVariations(design_.winding, *options_.vary);
      if (!range) return Fail(design_.name, range.message());
      for (const Variation& variation : *range) designs.push_back(variation.design);
    } else {
      if (IsDrawnDesign(design_.winding)) designs.push_back(design_.winding);
      // The design itself takes one place when it draws, so one variation fewer is asked for; when
      // it does not draw, variations fill all kDefaultVariationCount places.
      const int wanted = kDefaultVariationCount - static_cast<int>(designs.size());
      for (const Variation& variation : DefaultVariations(design_.winding, wanted)) {
        designs.push_back(variation.design);
      }
    }
    if (designs.empty()) return Fail(design_.name, "no variation of it draws");
    SheetOptions sheet;
    sheet.columns = options_.columns;
    sheet.cell_width = options_.cell_px;
    // The colours and the palette number describe the same choice and must be set from the same
    // option.
    sheet.colors = PaletteColors(options_.palette);
    sheet.palette = options_.palette;
    sheet.site = options_.site;
    const DesignTitle title = Title();
    sheet.metadata.title =
        "TWL designs around " + title.name + (title.code.empty() ? "" : " (" + title.code + ")");
    sheet.metadata.description = std::to_string(designs.size()) + " designs in " +
                                 std::to_string(options_.columns) + " columns; palette " +
                                 std::to_string(options_.palette);
    const std::vector<SheetCell> cells = DrawSheetCells(designs, sheet);
    std::string error;
    return Written(WriteSheet(cells, sheet, SheetFormatOf(options_.format), options_.output, error),
                   error);
  }

  int Template() {
    // used_pins_ is empty here unless --used-pins was given.
    const TemplateOptions options = TemplateOptionsOf(options_, used_pins_);
    const std::string warning = SpacingWarning(options);
    if (!warning.empty()) err_ << kProgram << ": warning: " << warning << "\n";
    std::vector<std::string> written;
    std::string error;
    const std::optional<TemplateFormat> format = TemplateFormatOf(options_.format);
    if (!format) return NotWritten();
    // Paginated here only for the check and the report below; WriteTemplate is given the options,
    // not these pages.
    const TemplatePages pages = PaginateTemplate(LayOutTemplate(options.diameter.mm), options);
    // Refused before WriteTemplate, so nothing has been sent to standard output yet.
    if (*format == TemplateFormat::kSvg && pages.count() > 1 && IsStandardOutput(options_.output)) {
      return Fail(options_.output,
                  "a tiled SVG template is a file a page, which standard output cannot hold: "
                  "give a file name, or write it as one PDF (--format pdf)");
    }
    if (!WriteTemplate(options, *format, options_.output, written, error)) {
      return Fail(options_.output, error);
    }
    if (pages.count() > 1) {
      // A count of 12 with 10 printed reports 2 pages left out.
      const int left_out = pages.count() - pages.printed_count();
      err_ << kProgram << ": " << options_.output << ": the template takes "
           << pages.printed_count() << " pages";
      // Several files mean the map comes first and the pages from index 1 on; a single file holds
      // the map and pages together.
      if (written.size() > 1) {
        err_ << ", written as " << written[1] << " to " << written.back()
             << ", with a map of the sheets in " << written.front();
      } else {
        err_ << " and a map of the sheets before them";
      }
      if (left_out > 0) {
        err_ << "; " << (left_out == 1 ? "one page" : std::to_string(left_out) + " pages")
             << " of its grid of " << pages.rows << " by " << pages.columns
             << " without pins left out (--all-pages prints " << (left_out == 1 ? "it" : "them")
             << ")";
      }
      err_ << "\n";
    }
    return kDone;
  }

  const ExportOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  twl::Screen screen_;  // the screen-exact outputs draw on it
  LoadedDesign design_;
  std::vector<WalkedChord> chords_;
  std::vector<int> used_pins_;  // --used-pins: the pins the design winds round
};

}  // namespace

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  bool out_of_range = false;
  const std::optional<ExportOptions> options = ParseExportOptions(args, error, &out_of_range);
  // The command line was understood but a value was not acceptable, so the hint about --help is
  // left out and the status is 1.
  if (!options && out_of_range) {
    err << kProgram << ": " << error << "\n";
    return kFailed;
  }
  if (!options) {
    err << kProgram << ": " << error << "\nTry '" << kProgram << " --help'.\n";
    return kWrongUse;
  }
  if (options->help) {
    out << ExportUsage();
    return kDone;
  }
  if (options->version) {
    out << kProgram << " " << kVersion << "\n";
    return kDone;
  }
  // The value is wanted only for its validity here: a bad setting stops the run before any design
  // is read. An unset variable arrives as a null pointer.
  if (!OutputTimeoutMs(std::getenv("TWL_EXPORT_TIMEOUT"), error)) {
    err << kProgram << ": " << error << "\n";
    return kFailed;
  }
  return Run(*options, out, err).Go();
}

}  // namespace twl::exporter
