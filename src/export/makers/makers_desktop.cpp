// The native makers of what needs cairo or libpng: the screen's PNG, pictures, pin templates and
// contact sheets, each written under the output's name as it is drawn.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/design/design_source.h"
#include "export/design/true_circle.h"
#include "export/design/walked_chords.h"
#include "export/makers/makers.h"
#include "export/options/picture_options.h"
#include "export/options/template_options.h"
#include "export/output/output_file.h"
#include "export/picture/physical_picture.h"
#include "export/picture/plotter_svg.h"
#include "export/screen/screen_picture.h"
#include "export/screen/screen_raster.h"
#include "export/sheet/contact_sheet.h"
#include "export/template/template_drawing.h"
#include "export/template/template_files.h"
#include "model/variations.h"

namespace twl::exporter {

namespace {

// Where the options' output goes.
OutputTarget OutputOf(const ExportOptions& options) {
  return OutputTarget(options.output, options.output_timeout_ms);
}

Result<Made> Picture(const ExportJob& job, PictureFormat format) {
  const PictureOptions picture = PictureOptionsOf(job.options, TitleOf(job.design));
  // The plotter drawing is returned as bytes for the caller to write, unlike the other pictures,
  // which are written here under the output's name. It also skips the layout check below.
  if (job.options.plotter) {
    if (format != PictureFormat::kSvg) {
      return FailedAbout(job.options.output, "--plotter writes SVG only");
    }
    Result<std::string> svg = PlotterSvg(job.chords, picture);
    if (!svg) return svg.failure();
    return FileOf(std::move(*svg));
  }
  // The layout is worked out for its failure alone and then dropped. A picture that cannot be laid
  // out is thus refused before the output is touched, with its own message and not one about the
  // output.
  if (const Result<PictureLayout> layout = LayOutPicture(picture, format); !layout) {
    return layout.failure();
  }
  const Done written = WritePicture(job.chords, picture, format, OutputOf(job.options));
  if (!written) return FailedAbout(job.options.output, written.message());
  // The file is already written, so an empty result tells the caller there are no bytes left to
  // store.
  return Made();
}

// The template, and a note of the pages it takes when it is tiled.
Result<Made> Template(const ExportJob& job, TemplateFormat format) {
  const ExportOptions& options = job.options;
  const TemplateOptions layout = TemplateOptionsOf(options, job.used_pins);
  // The board is checked before anything is drawn, so a refused one leaves no files behind.
  if (const Done board = CheckTemplateBoard(job, layout); !board) return board.failure();
  const TemplateLayout drawn = LayOutTemplate(layout.diameter.mm);
  // The layout and pages are needed here for the refusal and the notes; WriteTemplate takes the
  // options, not these.
  const TemplatePages pages = PaginateTemplate(drawn, layout);
  // Only a tiled SVG needs several files. A single SVG page, or a PDF of many pages, can still go
  // to standard output.
  if (format == TemplateFormat::kSvg && pages.count() > 1 && IsStandardOutput(options.output)) {
    return FailedAbout(options.output,
                       "a tiled SVG template is a file a page, which standard output cannot hold: "
                       "give a file name, or write it as one PDF (--format pdf)");
  }
  Result<std::vector<std::string>> files = WriteTemplate(layout, format, OutputOf(options));
  if (!files) return FailedAbout(options.output, files.message());
  Made made;
  made.written = std::move(*files);
  if (pages.count() > 1) {
    const std::vector<std::string>& written = made.written;
    // With 12 pages in the grid and 10 printed, the note says 2 pages were left out; with 11
    // printed it says one page, and the closing words change to match.
    const int left_out = pages.count() - pages.printed_count();
    std::string note = "the template takes " + std::to_string(pages.printed_count()) + " pages";
    // This relies on the order WriteTemplate returns: the map of the sheets first, then the pages.
    // Several names mean a file a page; otherwise the map and pages share one file.
    if (written.size() > 1) {
      note += ", written as " + written[1] + " to " + written.back() +
              ", with a map of the sheets in " + written.front();
    } else {
      note += " and a map of the sheets before them";
    }
    if (left_out > 0) {
      note +=
          "; " + (left_out == 1 ? std::string("one page") : std::to_string(left_out) + " pages") +
          " of its grid of " + std::to_string(pages.rows) + " by " + std::to_string(pages.columns) +
          " without pins left out (--all-pages prints " + (left_out == 1 ? "it" : "them") + ")";
    }
    job.notes.push_back({options.output, note});
  }
  // The advice on printing at actual size is added for a single page too, after the note on tiling
  // if there is one.
  job.notes.push_back({options.output, PrintAtActualSize(drawn, pages, layout)});
  return made;
}

// An HTML sheet whose cells link to a page beside it that is not there: said, with the way to
// name the web edition's address, so that the sheet's links work when it is opened from the disk.
void NoteSiteBeside(const ExportJob& job) {
  const ExportOptions& options = job.options;
  // A site with a scheme is a full address and needs no page on the disk, and standard output has
  // no folder to look in.
  if (options.site.find("://") != std::string::npos || IsStandardOutput(options.output)) return;
  const std::size_t slash = options.output.rfind('/');
  // The slash stays on the folder so the page's name can be appended directly. For the output
  // out/sheet.html and the site index.html?x=1, the file looked for is out/index.html.
  const std::string folder = slash == std::string::npos ? "" : options.output.substr(0, slash + 1);
  const std::string page = options.site.substr(0, options.site.find_first_of("?#"));
  std::error_code error;
  // Passing an error code keeps a failed lookup from throwing; it then counts as not there and the
  // note is given. A path starting with a slash is not looked up, since it is not relative to the
  // sheet's folder.
  if (page.empty() || page.front() == '/' || std::filesystem::exists(folder + page, error)) {
    return;
  }
  job.notes.push_back({options.output, "its cells link to " + page +
                                           " beside it, which is not there: --site names the "
                                           "web edition's address (https://...) for links that "
                                           "work when the sheet is opened from the disk"});
}

// Whether a design draws next to nothing: fewer than three chords that run between two pins.
bool NearlyEmpty(const DesignState& design) {
  constexpr int kFewestChords = 3;
  const Outcome<std::vector<WalkedChord>> walked = WalkAllChords(WindingDesign{design});
  // A design whose chords cannot be walked counts as empty, so the default mix drops it instead of
  // failing the whole sheet.
  if (!walked) return true;
  int drawn = 0;
  for (const WalkedChord& chord : *walked) {
    // The count rises only when the two real pins differ, because the increment stands after the
    // && and is skipped otherwise. The third such chord settles the answer.
    if (RealPin(chord.chord.start_pin) != RealPin(chord.chord.end_pin) &&
        ++drawn >= kFewestChords) {
      return false;
    }
  }
  return true;
}

// What a variation changed, as its cell says it: "index 5", "rotations 2.5".
std::string WhatChanged(const Variation& variation) {
  char value[32];
  // %g drops trailing zeros, so 5.0 reads 5 and 2.5 stays 2.5, and it keeps six significant
  // digits, which fits the buffer with room to spare.
  std::snprintf(value, sizeof value, "%g", variation.value);
  switch (variation.varied) {
    case VariedValue::kIndex:
      return std::string("index ") + value;
    case VariedValue::kLength1:
      return std::string("length 1 ") + value;
    case VariedValue::kLength2:
      return std::string("length 2 ") + value;
    case VariedValue::kRotations:
      return std::string("rotations ") + value;
    case VariedValue::kColors:
      return std::string("colours turned ") + value;
    case VariedValue::kColorSwap:
      return std::string("colours swapped at ") + value;
    case VariedValue::kType:
      return std::string("type ") + value;
  }
  return "";
}

// The design and its variations (the default mix, or the --vary range) as a contact sheet.
Result<Made> Sheet(const ExportJob& job, SheetFormat format) {
  const ExportOptions& options = job.options;
  const WindingDesign& design = job.design.winding;
  std::vector<SheetDesign> designs;  // each with what changed in it
  // A range is shown as asked: its variations are not filtered for emptiness, and the design
  // itself is not added as a cell of its own.
  if (options.vary) {
    const Result<std::vector<Variation>> range = RangeVariations(design, *options.vary);
    if (!range) return FailedAbout(job.design.name, range.message());
    for (const Variation& variation : *range) {
      designs.push_back({variation.design, WhatChanged(variation)});
    }
  } else {
    if (IsDrawnDesign(design)) designs.push_back({design, "the design"});
    // The design's own cell comes out of the default count, so one variation fewer is asked for
    // when it is drawn.
    const int wanted = kDefaultVariationCount - static_cast<int>(designs.size());
    for (const Variation& variation : DefaultVariations(design, wanted)) {
      // A skipped variation is not replaced, so the sheet can hold fewer cells than the default
      // count.
      if (NearlyEmpty(variation.design)) continue;  // nothing to choose from
      designs.push_back({variation.design, WhatChanged(variation), true});
    }
  }
  // This can happen when the design itself is not drawn and the variations were all skipped or
  // none came back.
  if (designs.empty()) return FailedAbout(job.design.name, "no variation of it draws");
  SheetOptions sheet;
  sheet.columns = options.columns;
  sheet.cell_width = options.cell_px;
  sheet.colors = PaletteColors(options.palette);
  sheet.palette = options.palette;
  sheet.site = options.site;
  sheet.diameter = options.diameter;
  sheet.budget = options.budget;
  const DesignTitle title = TitleOf(job.design);
  sheet.metadata.title =
      "TWL designs around " + title.name + (title.code.empty() ? "" : " (" + title.code + ")");
  // The cells are drawn before the description is written, since the description states how many
  // there are.
  const std::vector<SheetCell> cells = DrawSheetCells(designs, sheet);
  sheet.metadata.description = std::to_string(cells.size()) + " designs in " +
                               std::to_string(options.columns) + " columns; palette " +
                               std::to_string(options.palette);
  const Done written = WriteSheet(cells, sheet, format, OutputOf(options));
  if (!written) return FailedAbout(options.output, written.message());
  // The note about missing links waits until the sheet has been written, and applies to HTML
  // alone.
  if (format == SheetFormat::kHtml) NoteSiteBeside(job);
  return Made();
}

}  // namespace

Result<Made> MakeScreenPng(const ExportJob& job) {
  Screen screen;
  // The chords are drawn without a palette; the colours are applied when the PNG is written.
  DrawOnScreen(screen, job.chords);
  const Done written = WriteScreenPng(screen, PaletteColors(job.options.palette),
                                      job.options.four_by_three, OutputOf(job.options));
  if (!written) return FailedAbout(job.options.output, written.message());
  return Made();
}

// These makers differ only in the format they pass on. With --plotter, Picture refuses this one
// and the PDF.
Result<Made> MakePicturePng(const ExportJob& job) {
  return Picture(job, PictureFormat::kPng);
}
Result<Made> MakePictureSvg(const ExportJob& job) {
  return Picture(job, PictureFormat::kSvg);
}
Result<Made> MakePicturePdf(const ExportJob& job) {
  return Picture(job, PictureFormat::kPdf);
}
Result<Made> MakeTemplateSvg(const ExportJob& job) {
  return Template(job, TemplateFormat::kSvg);
}
Result<Made> MakeTemplatePdf(const ExportJob& job) {
  return Template(job, TemplateFormat::kPdf);
}
Result<Made> MakeSheetPng(const ExportJob& job) {
  return Sheet(job, SheetFormat::kPng);
}
Result<Made> MakeSheetSvg(const ExportJob& job) {
  return Sheet(job, SheetFormat::kSvg);
}
Result<Made> MakeSheetPdf(const ExportJob& job) {
  return Sheet(job, SheetFormat::kPdf);
}
Result<Made> MakeSheetHtml(const ExportJob& job) {
  return Sheet(job, SheetFormat::kHtml);
}

}  // namespace twl::exporter
