// The maker's tools in the page (window.twl.export): twl-export's outputs of the current design,
// made by twl-export's own code. The page hands over the tool's name and twl-export's options
// as `--name value` words; they are read by twl-export's option table, so the names, the checks
// and the messages are the command line's. A picture's SVG and the pin template are drawn by the
// export's own drawing on its SVG writer (the template as one HTML document of its pages, to
// print from the browser); the spin's GIF is giflib's, as natively; a PNG's pixels and the
// chunks it carries about itself are made here and encoded by the browser.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "export/design/design_input.h"
#include "export/design/design_source.h"
#include "export/design/design_summary.h"
#include "export/command/export_options.h"
#include "export/command/option_table.h"
#include "export/picture/picture_layout.h"
#include "export/command/picture_options.h"
#include "export/picture/picture_svg.h"
#include "export/design/pin_loads.h"
#include "export/text/png_chunks.h"
#include "export/screen/spin_animation.h"
#include "export/screen/spin_gif.h"
#include "export/template/template_document.h"
#include "export/command/template_options.h"
#include "export/design/walked_chords.h"
#include "export/winding/winding_list.h"
#include "export/winding/winding_player.h"
#include "model/design_code.h"
#include "platform/outcome.h"
#include "export/winding/winding_files.h"
#include "export/command/option_parsing.h"

namespace {

using namespace twl::exporter;

// A tool of the page: the twl-export command and format it is, and the name of its file.
struct Tool {
  const char* name;
  const char* command;
  const char* format;
  const char* extension;
};

constexpr Tool kTools[] = {
    {"player", "player", "html", "html"}, {"png", "picture", "png", "png"},
    {"svg", "picture", "svg", "svg"},     {"list-csv", "list", "csv", "csv"},
    {"list-text", "list", "text", "txt"}, {"template", "template", "svg", "html"},
    {"spin", "spin", "gif", "gif"},
};

// What a tool made: a file's bytes, or a PNG's RGBA pixels and the chunks it carries; or why
// not.
struct Made {
  std::string error;  // "" when made
  std::string file_name;
  std::string note;                   // what the maker should know about the file, or ""
  std::string bytes;                  // the file, or
  std::vector<std::uint32_t> pixels;  // the picture's pixels, the bytes R, G, B, A each
  std::string chunks;                 // a PNG's pHYs and tEXt chunks
  int width = 0;
  int height = 0;
};

Made Refused(const std::string& error) {
  Made made;
  made.error = error;
  return made;
}

DesignTitle TitleOf(const LoadedDesign& design) {
  return {design.name, DesignCodeOf(design.winding), DescribeDesign(design.winding)};
}

Made Picture(const ExportOptions& options, const LoadedDesign& design,
             const std::vector<WalkedChord>& chords) {
  const PictureOptions picture = PictureOptionsOf(options, TitleOf(design));
  const twl::Result<PictureLayout> layout = LayOutPicture(picture, PictureFormat::kPng);
  if (!layout) return Refused(layout.message());
  Made made;
  // 0x00RRGGBB into the bytes R, G, B, A (the module's memory is little-endian), in place.
  made.pixels = PicturePixels(chords, picture, *layout);
  for (std::uint32_t& pixel : made.pixels) {
    pixel = 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
  }
  made.chunks = PngMetadataChunks(PngMetadataOf(picture.dpi, PictureMetadataOf(picture, *layout)));
  made.width = layout->width_px;
  made.height = layout->height_px;
  return made;
}

// The spin as twl-export writes it, with twl-export's warnings as the note.
Made Spin(const ExportOptions& options, const LoadedDesign& design,
          const std::vector<WalkedChord>& chords) {
  const twl::Result<SpinAnimation> outcome =
      SpinOf(design.winding, chords, PaletteColors(options.palette), options.delay_units,
             options.four_by_three);
  if (!outcome) return Refused(outcome.message());
  const SpinAnimation& spin = *outcome;
  Made made;
  twl::Result<std::string> gif = SpinGifBytes(spin.raster, spin.frames);
  if (!gif) return Refused(gif.message());
  made.bytes = std::move(*gif);
  // The notes as sentences, the design's first.
  for (std::string note : {spin.still_note, spin.short_pause_note}) {
    if (note.empty()) continue;
    note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    made.note += (made.note.empty() ? "" : " ") + note + ".";
  }
  return made;
}

// The pin template's print document; with --used-pins, `used_pins` are the design's.
Made Template(const ExportOptions& options, const std::vector<int>& used_pins) {
  const twl::Result<std::string> document =
      TemplatePrintDocument(TemplateOptionsOf(options, used_pins));
  if (!document) return Refused(document.message());
  Made made;
  made.bytes = *document;
  return made;
}

Made Make(const ExportOptions& options) {
  // A template is of the circle alone unless it marks the pins a design winds round.
  if (options.kind == ExportKind::kTemplate && !options.used_pins) return Template(options, {});
  const twl::Result<DesignInput> input = ReadDesignInput(options.design_path);
  if (!input || !input->record) return Refused(input ? "not a design code" : input.message());
  const twl::Result<LoadedDesign> design = LoadDesignRecord(input->name, *input->record);
  if (!design) return Refused(design.message());
  twl::Outcome<std::vector<WalkedChord>> walked = WalkAllChords(design->winding);
  if (!walked) {
    const int code = ErrorNumber(walked.stop().code());
    return Refused("the design does not draw: error " + std::to_string(code) + " (" +
                   FailureMeaning(code) + ")");
  }
  const std::vector<WalkedChord> chords = std::move(*walked);
  if (options.kind == ExportKind::kTemplate) {
    return Template(options, PinLoadsOf(chords).UsedPins());
  }
  if (options.kind == ExportKind::kPicture && options.format == ExportFormat::kSvg) {
    const twl::Result<std::string> svg =
        PictureSvg(chords, PictureOptionsOf(options, TitleOf(*design)));
    if (!svg) return Refused(svg.message());
    Made made;
    made.bytes = *svg;
    return made;
  }
  if (options.kind == ExportKind::kPicture) return Picture(options, *design, chords);
  if (options.kind == ExportKind::kSpin) return Spin(options, *design, chords);
  const std::string problem = DiameterProblem(options.diameter);
  if (!problem.empty()) return Refused(problem);
  Made made;
  const ColorValues colors = PaletteColors(options.palette);
  if (options.kind == ExportKind::kPlayer) {
    PlayerOptions player;
    player.colors = colors;
    player.order = options.order;
    player.diameter = options.diameter;
    player.budget = options.budget;
    made.bytes = PlayerHtml(chords, TitleOf(*design), player);
  } else {
    const WindingList list = BuildWindingList(chords, colors, *options.diameter, options.order);
    const ThreadBudget budget = BudgetOf(list, options.budget);
    made.bytes = options.format == ExportFormat::kCsv ? WindingCsv(list, budget)
                                                      : WindingText(list, budget, TitleOf(*design));
  }
  return made;
}

// The number of words before the options: the tool, the design code, the palette shown, the
// start colour rotation delay in force.
constexpr std::size_t kLeadingWords = 4;

// The tool `words[0]` of the design code `words[1]`, shown in palette `words[2]` and spun with
// the start colour rotation delay `words[3]`, with the options `words[4...]`.
Made Export(const std::vector<std::string>& words) {
  const Tool* tool = nullptr;
  for (const Tool& entry : kTools) {
    if (!words.empty() && words[0] == entry.name) tool = &entry;
  }
  if (tool == nullptr) {
    std::string names;
    for (const Tool& entry : kTools) names += std::string(names.empty() ? "" : ", ") + entry.name;
    return Refused("unknown kind \"" + (words.empty() ? "" : words[0]) + "\" (" + names + ")");
  }
  if (words.size() < kLeadingWords) return Refused("the page's call lacks the design's words");
  const std::vector<std::string> given(words.begin() + kLeadingWords, words.end());
  const auto names = [&](const std::string& option) {
    return std::any_of(given.begin(), given.end(), [&](const std::string& word) {
      return word == option || word.rfind(option + "=", 0) == 0;
    });
  };
  const bool template_tool = std::string(tool->command) == "template";
  // The page's template is a document the browser prints, as itself or into a PDF.
  if (template_tool && names("--format")) {
    return Refused(
        "the page makes the pin template as a document to print, not as a file of a format: "
        "leave out --format, open the template and print it, choosing the browser's "
        "\"Save as PDF\" printer for a PDF (at 100 %, \"Actual size\")");
  }
  // A template reads a design only to mark the pins it winds round.
  const bool takes_design = !template_tool || names("--used-pins");
  if (takes_design && words[1].empty()) {
    return Refused("no design yet: draw or get one first");
  }
  const std::string file_name =
      template_tool ? (takes_design ? words[1] + "-template." : std::string("pin-template.")) +
                          tool->extension
                    : words[1] + "." + tool->extension;
  std::vector<std::string> args = {tool->command};
  if (takes_design) args.push_back(words[1]);
  args.insert(args.end(), given.begin(), given.end());
  // What TWL shows and spins with now, unless the options name it: the palette, the pause.
  const ExportKind command = *FindCommand(tool->command);
  for (const auto& [name, value] :
       {std::pair{"--palette", words[2]}, std::pair{"--delay", words[3]}}) {
    if (!names(name) && Takes(FindOption(name)->commands, command)) {
      args.insert(args.end(), {name, value});
    }
  }
  for (const std::string& word :
       {std::string("--format"), std::string(tool->format), std::string("-o"), file_name}) {
    args.push_back(word);
  }
  std::string error;
  const std::optional<ExportOptions> options = ParseExportOptions(args, error);
  if (!options) return Refused(error);
  Made made = Make(*options);
  made.file_name = file_name;
  return made;
}

void PutWord(char* at, std::size_t word) {
  const auto value = static_cast<std::uint32_t>(word);
  std::memcpy(at, &value, 4);
}

}  // namespace

extern "C" {

// Makes the tool named by the first of the `count` NUL-ended words at `words` (then the design
// code, the palette shown, the start colour rotation delay and twl-export's options). A block the
// page frees: six 32-bit words (1 made or 0 refused, the lengths of the text, the bytes and the
// chunks, the picture's width and height), then the text (the file's name and, after a line feed, a
// note about it if any; or why it was refused), the bytes and the chunks.
char* twl_tool_export(const char* words, int count) {
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) {
    list.emplace_back(words);
    words += list.back().size() + 1;
  }
  const Made made = Export(list);
  const std::string text = !made.error.empty() ? made.error
                           : made.note.empty() ? made.file_name
                                               : made.file_name + "\n" + made.note;
  const std::size_t pixel_bytes = made.pixels.size() * 4;
  const std::size_t data_size = made.bytes.size() + pixel_bytes;
  const std::size_t size = 24 + text.size() + data_size + made.chunks.size();
  char* block = static_cast<char*>(std::malloc(size));
  if (block == nullptr) return nullptr;
  PutWord(block, made.error.empty() ? 1 : 0);
  PutWord(block + 4, text.size());
  PutWord(block + 8, data_size);
  PutWord(block + 12, made.chunks.size());
  PutWord(block + 16, static_cast<std::size_t>(made.width));
  PutWord(block + 20, static_cast<std::size_t>(made.height));
  char* at = block + 24;
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  std::memcpy(at, made.bytes.data(), made.bytes.size());
  at += made.bytes.size();
  if (pixel_bytes > 0) std::memcpy(at, made.pixels.data(), pixel_bytes);
  at += pixel_bytes;
  std::memcpy(at, made.chunks.data(), made.chunks.size());
  return block;
}
}
