// Running one export.
#include "export/export_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "core/palettes.h"
#include "export/design_source.h"
#include "export/export_options.h"
#include "export/export_version.h"
#include "export/output_file.h"
#include "export/physical_picture.h"
#include "export/pin_template.h"
#include "export/screen_picture.h"
#include "export/spin_frames.h"
#include "export/spin_gif.h"
#include "export/walked_chords.h"
#include "export/winding_list.h"

namespace twl::exporter {

namespace {

constexpr char kProgram[] = "twl-export";
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;
// A design file is 22 short numbers; anything much larger is not one.
constexpr std::size_t kMaxDesignBytes = 16 * 1024 * 1024;

// The whole file, or nothing with `error` set.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    error = std::string("cannot read: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot read: ") + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxDesignBytes) {
      error = "not a design file: larger than 16 MB";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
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
  Run(const ExportOptions& options, std::ostream& err) : options_(options), err_(err) {}

  int Go() {
    if (options_.kind == ExportKind::kTemplate) return Template();
    if (!Load()) return kFailed;
    try {
      chords_ = WalkAllChords(design_.winding);
    } catch (const Failure& failure) {
      return Fail(design_.name, "the design does not draw: error " + std::to_string(failure.code) +
                                    " (" + FailureMeaning(failure.code) + ")");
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
      case ExportKind::kTemplate:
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

  bool Load() {
    if (options_.demonstration) {
      design_ = LoadDemonstration(state_, *options_.demonstration);
    } else {
      std::string error;
      const std::optional<std::string> bytes = ReadWholeFile(options_.design_path, error);
      if (!bytes) return Fail(options_.design_path, error) == kDone;
      try {
        std::optional<LoadedDesign> loaded =
            LoadDesignBytes(state_, options_.design_path, *bytes, error);
        if (!loaded) return Fail(options_.design_path, error) == kDone;
        design_ = *loaded;
      } catch (const Failure& failure) {
        Fail(options_.design_path, "not a design TWL can load: error " +
                                       std::to_string(failure.code) + " (" +
                                       FailureMeaning(failure.code) + ")");
        return false;
      }
    }
    if (!design_.note.empty())
      err_ << kProgram << ": " << design_.name << ": " << design_.note << "\n";
    return true;
  }

  int Screen() {
    DrawOnScreen(state_, chords_, options_.palette);
    std::string error;
    const bool ok = WriteRasterPng(ScreenRaster(state_.machine().screen(), options_.four_by_three),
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
    const PictureFormat format = options_.format == "png"   ? PictureFormat::kPng
                                 : options_.format == "svg" ? PictureFormat::kSvg
                                                            : PictureFormat::kPdf;
    std::string error;
    if (!LayOutPicture(picture, format, error)) return Fail("", error);
    return Written(WritePicture(chords_, picture, format, options_.output, error), error);
  }

  int Spin() {
    const ColorValues palette = PaletteColors(options_.palette);
    std::vector<PaletteWrite> cycle;
    try {
      cycle = RotationCycle(design_.winding, palette);
    } catch (const Failure& failure) {
      return Fail(design_.name, "the colour rotation fails: error " + std::to_string(failure.code) +
                                    " (" + FailureMeaning(failure.code) + ")");
    }
    if (cycle.empty()) {
      err_ << kProgram << ": " << design_.name
           << ": no colours to rotate (TWL ends such a rotation at once): one still frame\n";
    }
    DrawOnScreen(state_, chords_, options_.palette);
    const AttributeRaster raster = ScreenRaster(state_.machine().screen(), options_.four_by_three);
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
    const WindingList list = BuildWindingList(chords_, PaletteColors(options_.palette),
                                              *options_.diameter, options_.order);
    const std::string text =
        options_.format == "csv" ? WindingCsv(list) : WindingText(list, design_.name);
    OutputFile file(options_.output);
    if (!file.is_open()) return Fail(options_.output, file.error());
    file.Write(text.data(), text.size());
    return file.Commit() ? kDone : Fail(options_.output, file.error());
  }

  int Template() {
    TemplateOptions options;
    options.diameter = *options_.diameter;
    if (!options_.paper_none) options.paper = options_.page;
    options.min_spacing_mm = options_.min_spacing_mm;
    const std::string warning = SpacingWarning(options);
    if (!warning.empty()) err_ << kProgram << ": warning: " << warning << "\n";
    std::vector<std::string> written;
    std::string error;
    const TemplateFormat format =
        options_.format == "svg" ? TemplateFormat::kSvg : TemplateFormat::kPdf;
    if (!WriteTemplate(options, format, options_.output, written, error)) {
      return Fail(options_.output, error);
    }
    if (written.size() > 1) {
      err_ << kProgram << ": " << options_.output << ": the template takes " << written.size()
           << " pages, written as " << written.front() << " to " << written.back() << "\n";
    }
    return kDone;
  }

  const ExportOptions& options_;
  std::ostream& err_;
  DesignerState state_;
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
  return Run(*options, err).Go();
}

}  // namespace twl::exporter
