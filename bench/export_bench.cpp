// The export's A4 300 DPI PNG picture of demonstration 4 (9420 threads of 0.3 mm), as
// twl-export writes it (threads by its own rasteriser, PNG without row filters), against what it
// did before, cairo stroking each run of chords of one colour and cairo's own PNG writer, both
// in turn in every iteration into files of a temporary folder. And the pin template's PDF on A4
// from 5 m to 40 m across, by the time each printed page takes, which stays the same however
// many pages there are.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "export/design/design_source.h"
#include "export/design/lengths.h"
#include "export/design/walked_chords.h"
#include "export/drawing/cairo_drawing.h"
#include "export/picture/physical_picture.h"
#include "export/picture/picture_drawing.h"
#include "export/sheet/contact_sheet.h"
#include "export/template/pin_template.h"
#include "export/template/template_files.h"
#include "model/palette_table.h"
#include "model/variations.h"

namespace twl::bench {
namespace {

using namespace twl::exporter;

PictureOptions A4Picture() {
  PictureOptions options;
  options.page = FindPaper("A4");
  options.dpi = 300;
  for (std::size_t a = 0; a < 16; ++a) {
    options.colors[a] = static_cast<std::uint8_t>(kPalettes[0][a]);
  }
  return options;
}

// The picture as cairo alone made it: a black sheet and the threads as the export strokes them
// for SVG and PDF, one stroke a run of chords of one colour.
void CairoPicture(const std::vector<WalkedChord>& chords, const PictureOptions& options,
                  const PictureLayout& layout, const std::string& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width_px, layout.height_px);
  cairo_t* cr = cairo_create(surface);
  const double scale = options.dpi / kMillimetresPerInch;
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  CairoDrawing drawing(cr);
  StrokeThreads(drawing, chords, options, layout);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

void PngPictureAgainstCairo(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::vector<WalkedChord> chords = *WalkAllChords(LoadDemonstration(4).winding);
  const PictureOptions options = A4Picture();
  const auto layout = LayOutPicture(options, PictureFormat::kPng);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("twl-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  double ours = 0;
  double cairo = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const Done written = WritePicture(chords, options, PictureFormat::kPng,
                                      OutputTarget((folder / "ours.png").string()));
    if (!written) {
      state.SkipWithError(written.message().c_str());
      break;
    }
    const auto middle = Clock::now();
    CairoPicture(chords, options, *layout, (folder / "cairo.png").string());
    const auto end = Clock::now();
    ours += std::chrono::duration<double>(middle - start).count();
    cairo += std::chrono::duration<double>(end - middle).count();
  }
  std::filesystem::remove_all(folder);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["export_ms"] = 1000 * ours / runs;
  state.counters["cairo_ms"] = 1000 * cairo / runs;
  state.counters["speedup"] = cairo / ours;
}

BENCHMARK(PngPictureAgainstCairo)->Unit(benchmark::kMillisecond)->Iterations(3);

// A template of the argument's metres across, as a PDF on A4: the time of a printed page.
void TemplatePerPage(benchmark::State& state) {
  TemplateOptions options;
  options.diameter = {static_cast<double>(state.range(0)) * 1000, LengthUnit::kMetre};
  options.paper = FindPaper("A4");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("twl-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const TemplatePages pages = PaginateTemplate(LayOutTemplate(options.diameter.mm), options);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto written = WriteTemplate(options, TemplateFormat::kPdf,
                                       OutputTarget((folder / "template.pdf").string()));
    if (!written) {
      state.SkipWithError(written.message().c_str());
      break;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::filesystem::remove_all(folder);
  state.counters["pages"] = pages.printed_count();
  state.counters["ms_per_page"] =
      1000 * seconds / (static_cast<double>(state.iterations()) * pages.printed_count());
}

BENCHMARK(TemplatePerPage)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// A contact sheet of 48 cells around demonstration 1, as `twl-export sheet --demo 1` makes it:
// the variations found and checked, each drawn on the screen and shrunk to 160 x 120, the sheet
// laid out with its codes and written as PNG.
void SheetOf48Cells(benchmark::State& state) {
  const DesignState design = LoadDemonstration(1).winding;
  SheetOptions options;
  for (std::size_t a = 0; a < 16; ++a) {
    options.colors[a] = static_cast<std::uint8_t>(kPalettes[0][a]);
  }
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("twl-bench-sheet-" + std::to_string(getpid()) + ".png");
  for (auto _ : state) {
    std::vector<SheetDesign> designs = {{design, ""}};
    for (const Variation& v : DefaultVariations(design, kDefaultVariationCount - 1)) {
      designs.push_back({v.design, ""});
    }
    const std::vector<SheetCell> cells = DrawSheetCells(designs, options);
    if (cells.size() != 48 ||
        !WriteSheet(cells, options, SheetFormat::kPng, OutputTarget(path.string()))) {
      state.SkipWithError("the sheet was not written");
      break;
    }
  }
  std::filesystem::remove(path);
}

BENCHMARK(SheetOf48Cells)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace twl::bench
