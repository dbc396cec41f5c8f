// The whole drawing screen as a user waits for it: the cleared screen, the chord walk, "DRAWLP"
// and the pass number after every pass and one key poll a pass, on the headless display, against
// SDL's software renderer clearing an 8-bit surface and drawing the same chords as one polyline
// per run of one colour (across passes: the largest one-line design is one polyline), both in
// turn in every iteration. And the same drawing screen on the window front end against the
// headless one, which tells what showing the growing picture costs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_chords.h"
#include "bench_window.h"
#include "core/program.h"
#include "core/screens.h"
#include "model/chord_walk.h"
#include "model/pin_table.h"
#include "platform/machine/machine.h"
#include "platform/machine/printer_clock.h"

namespace twl::bench {
namespace {

// Sets `design` as the designer's current design.
void SetDesign(Program& p, const WindingDesign& design) {
  static_cast<DesignState&>(p) = design;
}

// The drawing screen of the current design, start to end.
void DrawOnce(Program& p, const WindingDesign& design) {
  benchmark::DoNotOptimize(*design.mode() == DesignKind::kTriangle ? DrawTriangleDesign(p)
                                                                   : DrawOneLineDesign(p));
}

// A microsecond of the headless machine's time between two drawings, as a user would take: a
// drawing never moves the clock, and the headless display ends a run that asks for keys millions
// of times without its clock moving (a drawing of 32767 passes asks 32767 times).
void Rest(Designer& designer) {
  static_cast<void>(designer.front_end.Sleep(1e-6));
}

void DrawingScreenAgainstSdl(benchmark::State& state, WindingDesign design) {
  using Clock = std::chrono::steady_clock;
  Designer designer;
  SetDesign(designer.program, design);
  const auto passes = WalkedLines(design, designer.program.PinTable);
  SdlCanvas canvas;
  if (!canvas.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto polylines = SdlCanvas::Join(passes);
  double screen_seconds = 0;
  double sdl_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    DrawOnce(designer.program, design);
    const auto middle = Clock::now();
    canvas.Clear();
    canvas.Draw(polylines);
    canvas.Flush();
    const auto end = Clock::now();
    screen_seconds += std::chrono::duration<double>(middle - start).count();
    sdl_seconds += std::chrono::duration<double>(end - middle).count();
    Rest(designer);
  }
  ReportSideBySide(state, LineCount(passes), screen_seconds, sdl_seconds);
}

// The same drawing screen on the window front end, which presents the growing picture at most
// once per display refresh, against the headless one in turn in every iteration: the ratio is
// what showing the picture as it grows costs.
void DrawingInWindowAgainstHeadless(benchmark::State& state, WindingDesign design) {
  using Clock = std::chrono::steady_clock;
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  Designer headless;
  SetDesign(headless.program, design);
  double window_seconds = 0;
  double headless_seconds = 0;
  {
    SystemPrinterClock printer_clock;
    Machine machine(*display.window, printer_clock);
    Program program(machine);
    static_cast<void>(machine.SetDisplayMode(DisplayMode::kGraphics));
    program.PinTable = ComputePinTable();
    SetDesign(program, design);
    for (auto _ : state) {
      const auto start = Clock::now();
      DrawOnce(program, design);
      const auto middle = Clock::now();
      DrawOnce(headless.program, design);
      const auto end = Clock::now();
      window_seconds += std::chrono::duration<double>(middle - start).count();
      headless_seconds += std::chrono::duration<double>(end - middle).count();
      Rest(headless);
    }
  }
  display.window->Attach(display.screen);  // the machine's screen is gone
  const auto drawings = static_cast<double>(state.iterations());
  state.counters["window_ms"] = 1000 * window_seconds / drawings;
  state.counters["headless_ms"] = 1000 * headless_seconds / drawings;
  state.counters["window_over_headless"] = window_seconds / headless_seconds;
  state.SetLabel(SDL_GetCurrentVideoDriver());
}

BENCHMARK_CAPTURE(DrawingScreenAgainstSdl, Demo1_long_chords, DemoWinding(1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingScreenAgainstSdl, Demo3_short_chords, DemoWinding(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingScreenAgainstSdl, Triangle_10_50_short_chords, ShortTriangle())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingScreenAgainstSdl, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingInWindowAgainstHeadless, Demo3_short_chords, DemoWinding(3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingInWindowAgainstHeadless, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twl::bench
