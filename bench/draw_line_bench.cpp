// Screen::DrawLine alone against SDL's software renderer drawing the same chords as one
// polyline per colour into an 8-bit surface, both in turn in every iteration so that the ratio
// compares them under the same conditions.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_chords.h"
#include "platform/machine/screen.h"

namespace twl::bench {
namespace {

void LinesAgainstSdl(benchmark::State& state, WindingDesign design) {
  using Clock = std::chrono::steady_clock;
  Designer designer;
  const auto passes = WalkedLines(design, designer.program.PinTable);
  SdlCanvas canvas;
  if (!canvas.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto polylines = SdlCanvas::Polylines(passes);
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  double screen_seconds = 0;
  double sdl_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const auto& pass : passes) {
      for (const Line& l : pass) screen.DrawLine(l.x1, l.y1, l.x2, l.y2, l.attribute);
    }
    benchmark::DoNotOptimize(screen.pixels().data());
    const auto middle = Clock::now();
    for (const auto& pass : polylines) canvas.Draw(pass);
    canvas.Flush();
    const auto end = Clock::now();
    screen_seconds += std::chrono::duration<double>(middle - start).count();
    sdl_seconds += std::chrono::duration<double>(end - middle).count();
  }
  ReportSideBySide(state, LineCount(passes), screen_seconds, sdl_seconds);
}

BENCHMARK_CAPTURE(LinesAgainstSdl, Demo1_long_chords, DemoWinding(1))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstSdl, Demo3_short_chords, DemoWinding(3))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstSdl, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twl::bench
