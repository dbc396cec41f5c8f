// Running one export.
#include "export/export_run.h"

#include <optional>
#include <utility>

#include "export/design_input.h"
#include "export/design_source.h"
#include "export/design_summary.h"
#include "export/export_options.h"
#include "export/export_version.h"
#include "export/output_file.h"
#include "export/physical_picture.h"
#include "export/pin_positions.h"
#include "export/pin_template.h"
#include "export/screen_picture.h"
#include "export/spin_frames.h"
#include "export/spin_gif.h"
#include "export/thread_budget.h"
#include "export/walked_chords.h"
#include "export/winding_list.h"
#include "export/winding_player.h"
#include "model/palette_table.h"

namespace twl::exporter {

namespace {

constexpr char kProgram[] = "twl-export";
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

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

ColorValues PaletteColors(int palette) {
  ColorValues colors{};
  for (std::size_t a = 0; a < 16; ++a) {
    colors[a] = static_cast<std::uint8_t>(kPalettes[static_cast<std::size_t>(palette - 1)][a]);
  }
  return colors;
}

class Run {
 public:
  Run(const ExportOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err) {}

  int Go() {
    // The command line lets no other format through; a format is never guessed.
    if (options_.kind != ExportKind::kCode && !Writes(CommandOf(options_.kind), options_.format)) {
      return NotWritten();
    }
    if (options_.kind == ExportKind::kTemplate) return Template();
    if (options_.kind == ExportKind::kPins) return Pins();
    if (!Load()) return kFailed;
    if (options_.kind == ExportKind::kCode) return Code();
    Outcome<std::vector<WalkedChord>> walked = WalkAllChords(design_.winding);
    if (!walked) {
      const int code = ErrorNumber(walked.stop().code());
      return Fail(design_.name, "the design does not draw: error " + std::to_string(code) + " (" +
                                    FailureMeaning(code) + ")");
    }
    chords_ = std::move(*walked);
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
      case ExportKind::kTemplate:
      case ExportKind::kPins:
      case ExportKind::kCode:
        break;
    }
    return kDone;
  }

 private:
  int Fail(const std::string& name, const std::string& problem) {
    err_ << kProgram << ": " << (name.empty() ? "" : name + ": ") << problem << "\n";
    return kFailed;
  }
  int Written(bool ok, const std::string& error) {
    return ok ? kDone : Fail(options_.output, error);
  }
  // A format the command does not write (the command line lets none through).
  int NotWritten() {
    return Fail(options_.output, std::string(CommandOf(options_.kind).name) + " cannot write " +
                                     std::string(FormatOf(options_.format).name));
  }

  bool Load() {
    if (options_.demonstration) {
      design_ = LoadDemonstration(*options_.demonstration);
    } else {
      std::string error;
      const std::optional<DesignInput> input = ReadDesignInput(options_.design_path, error);
      if (!input) return Fail(options_.design_path, error) == kDone;
      std::optional<LoadedDesign> loaded =
          input->bytes ? LoadDesignBytes(input->name, *input->bytes, error)
                       : LoadDesignRecord(input->name, *input->record, error);
      if (!loaded) return Fail(input->name, error) == kDone;
      design_ = *loaded;
    }
    if (!design_.note.empty())
      err_ << kProgram << ": " << design_.name << ": " << design_.note << "\n";
    return true;
  }

  // A diameter a list, a player or the pins can be measured on.
  bool DiameterOk() {
    const double mm = options_.diameter ? options_.diameter->mm : 1;
    if (mm > 0 && mm <= 100000) return true;
    Fail("", mm > 0 ? "a circle of more than 100 m is beyond any board"
                    : "the diameter must be a positive length");
    return false;
  }

  DesignTitle Title() const {
    return {design_.name, DesignCodeOf(design_.winding), DescribeDesign(design_.winding)};
  }

  int Code() {
    const std::string code = DesignCodeOf(design_.winding);
    if (code.empty()) {
      return Fail(design_.name,
                  "has no design code: its colour count is not 1..16 or a colour is not 0..15");
    }
    out_ << code << "\n";
    return kDone;
  }

  int WriteText(const std::string& text) {
    OutputFile file(options_.output);
    if (!file.is_open()) return Fail(options_.output, file.error());
    file.Write(text.data(), text.size());
    return file.Commit() ? kDone : Fail(options_.output, file.error());
  }

  int Pins() {
    if (!DiameterOk()) return kFailed;
    const double mm = options_.diameter->mm;
    return WriteText(options_.format == ExportFormat::kDxf ? PinPositionsDxf(mm)
                                                           : PinPositionsCsv(mm));
  }

  int Screen() {
    DrawOnScreen(screen_, chords_);
    std::string error;
    const bool ok = WriteRasterPng(ScreenRaster(screen_, options_.four_by_three),
                                   PaletteColors(options_.palette), options_.output, error);
    return Written(ok, error);
  }

  int Picture() {
    PictureOptions picture;
    if (options_.diameter) picture.diameter_mm = options_.diameter->mm;
    picture.page = options_.page;
    picture.landscape = options_.landscape;
    picture.margin_mm = options_.margin_mm;
    picture.dpi = options_.dpi;
    picture.thread_width_mm = options_.thread_width_mm;
    picture.white_background = options_.white_background;
    picture.show_pins = options_.show_pins;
    picture.colors = PaletteColors(options_.palette);
    const DesignTitle title = Title();
    picture.metadata.title =
        "TWL design " + title.name + (title.code.empty() ? "" : " (" + title.code + ")");
    picture.metadata.description = title.description +
                                   (title.code.empty() ? "" : "; design code " + title.code) +
                                   "; palette " + std::to_string(options_.palette);
    const std::optional<PictureFormat> format = PictureFormatOf(options_.format);
    if (!format) return NotWritten();
    std::string error;
    if (!LayOutPicture(picture, *format, error)) return Fail("", error);
    return Written(WritePicture(chords_, picture, *format, options_.output, error), error);
  }

  int Spin() {
    const ColorValues palette = PaletteColors(options_.palette);
    Outcome<std::vector<PaletteWrite>> rotated = RotationCycle(design_.winding, palette);
    if (!rotated) {
      const int code = ErrorNumber(rotated.stop().code());
      return Fail(design_.name, "the colour rotation fails: error " + std::to_string(code) + " (" +
                                    FailureMeaning(code) + ")");
    }
    const std::vector<PaletteWrite> cycle = std::move(*rotated);
    if (cycle.empty()) {
      err_ << kProgram << ": " << design_.name
           << ": no colours to rotate (TWL ends such a rotation at once): one still frame\n";
    }
    DrawOnScreen(screen_, chords_);
    const AttributeRaster raster = ScreenRaster(screen_, options_.four_by_three);
    const std::vector<SpinFrame> frames = SpinFramesOf(cycle, palette, options_.delay_units);
    if (!frames.empty() && frames.front().writes > 1) {
      err_ << kProgram << ": " << options_.output << ": a pause of " << options_.delay_units
           << " ms is shorter than a GIF frame can show (" << kShortestFrameCs * 10
           << " ms): each frame holds " << frames.front().writes
           << " palette writes, at TWL's speed\n";
    }
    std::string error;
    return Written(WriteSpinGif(raster, frames, options_.output, error), error);
  }

  int List() {
    if (!DiameterOk()) return kFailed;
    const WindingList list = BuildWindingList(chords_, PaletteColors(options_.palette),
                                              *options_.diameter, options_.order);
    const ThreadBudget budget = BudgetOf(list, options_.budget);
    return WriteText(options_.format == ExportFormat::kCsv ? WindingCsv(list, budget)
                                                           : WindingText(list, budget, Title()));
  }

  int Player() {
    if (!DiameterOk()) return kFailed;
    PlayerOptions player;
    player.colors = PaletteColors(options_.palette);
    player.order = options_.order;
    player.diameter = options_.diameter;
    player.budget = options_.budget;
    return WriteText(PlayerHtml(chords_, Title(), player));
  }

  int Template() {
    TemplateOptions options;
    options.diameter = *options_.diameter;
    if (!options_.paper_none) options.paper = options_.page;
    options.min_spacing_mm = options_.min_spacing_mm;
    options.all_pages = options_.all_pages;
    const std::string warning = SpacingWarning(options);
    if (!warning.empty()) err_ << kProgram << ": warning: " << warning << "\n";
    std::vector<std::string> written;
    std::string error;
    const std::optional<TemplateFormat> format = TemplateFormatOf(options_.format);
    if (!format) return NotWritten();
    if (!WriteTemplate(options, *format, options_.output, written, error)) {
      return Fail(options_.output, error);
    }
    const TemplatePages pages = PaginateTemplate(LayOutTemplate(options.diameter.mm), options);
    if (pages.count() > 1) {
      const int left_out = pages.count() - pages.printed_count();
      err_ << kProgram << ": " << options_.output << ": the template takes "
           << pages.printed_count() << " pages";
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
};

}  // namespace

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ExportOptions> options = ParseExportOptions(args, error);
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
  return Run(*options, out, err).Go();
}

}  // namespace twl::exporter
