// The export's A4 300 DPI PNG picture of demonstration 4 (9420 threads of 0.3 mm), as
// twl-export writes it (threads by its own rasteriser, PNG without row filters), against what it
// did before, cairo stroking each run of chords of one colour and cairo's own PNG writer, both
// in turn in every iteration into files of a temporary folder.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "export/design_source.h"
#include "export/lengths.h"
#include "export/physical_picture.h"
#include "export/walked_chords.h"
#include "model/palette_table.h"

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
  StrokeThreads(cr, chords, options, layout);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

void PngPictureAgainstCairo(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::vector<WalkedChord> chords = *WalkAllChords(LoadDemonstration(4).winding);
  const PictureOptions options = A4Picture();
  std::string error;
  const auto layout = LayOutPicture(options, PictureFormat::kPng, error);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("twl-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  double ours = 0;
  double cairo = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!WritePicture(chords, options, PictureFormat::kPng, (folder / "ours.png").string(),
                      error)) {
      state.SkipWithError(error.c_str());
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

}  // namespace
}  // namespace twl::bench
