// The largest designs drawn through the chord walk: a one-line design of one colour and 32767
// passes, and demonstration 3 (1308 passes of 12 short chords). Lines per second and time per
// drawing on the emulated screen (Screen::DrawLine fed by the walk), on SDL's software renderer
// (SDL_RenderDrawLine into an 8-bit surface) fed by the same walk, the ratio of the two measured
// side by side in one benchmark, and the whole drawing screen with its progress count and key
// poll per pass.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "bench_window.h"
#include "core/chord_walk.h"
#include "core/pin_table.h"
#include "core/program.h"
#include "core/screens.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace twl::bench {
namespace {

WindingDesign LargestOneLine() {
  WindingDesign design;
  design.mode = WindingMode::kOneLine;
  design.line_length1 = 157;
  design.rotations = 52.1775f;  // 628 x 52.1775 rounds to 32767 passes
  design.color_count = 1;
  design.color_list[1] = 6;
  return design;
}

WindingDesign MovingRope() {
  WindingDesign design;
  design.mode = WindingMode::kTriangle;
  design.line_length1 = 10;
  design.line_length2 = 50;
  design.rotations = 100;
  design.rotation_index = 12;
  design.color_count = 4;
  design.color_list = {0, 13, 5, 8, 8};
  return design;
}

// The designer's state with its pin table, on a headless machine.
struct Designer {
  HeadlessFrontEnd front_end{HeadlessOptions{}};
  Machine machine{front_end};
  Program program{machine};
  Designer() {
    machine.SetDisplayMode(DisplayMode::kGraphics);
    program.PinTable = ComputePinTable();
  }
};

// Walks every pass of `design`, calling `draw(x1, y1, x2, y2, attribute)` per chord; returns
// the number of lines.
template <typename Draw>
std::int64_t WalkAll(const WindingDesign& design, const Program& program, Draw&& draw) {
  const auto& xs = program.PinTable[1];
  const auto& ys = program.PinTable[2];
  ChordWalk walk(design);
  std::int64_t lines = 0;
  for (int pass = 1; pass <= walk.PassCount(); ++pass) {
    walk.WalkPass([&](const Chord& c) {
      const auto a = static_cast<std::size_t>(c.start_pin);
      const auto b = static_cast<std::size_t>(c.end_pin);
      draw(xs[a], ys[a], xs[b], ys[b], c.attribute);
      ++lines;
    });
  }
  return lines;
}

// SDL's software renderer on an 8-bit surface of the screen's size, with 16 grey levels standing
// for the attributes.
class SdlCanvas {
 public:
  SdlCanvas() {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 8, SDL_PIXELFORMAT_INDEX8);
    if (surface_ == nullptr) return;
    SDL_Color colors[256] = {};
    for (int i = 0; i < 16; ++i) {
      const auto level = static_cast<Uint8>(i * 17);
      colors[i] = {level, level, level, 255};
    }
    SDL_SetPaletteColors(surface_->format->palette, colors, 0, 256);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~SdlCanvas() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  void Line(int x1, int y1, int x2, int y2, int attribute) {
    const auto level = static_cast<Uint8>(attribute * 17);
    SDL_SetRenderDrawColor(renderer_, level, level, level, 255);
    SDL_RenderDrawLine(renderer_, x1, y1, x2, y2);
  }
  // The renderer batches its commands; this draws them.
  void Flush() {
    SDL_RenderFlush(renderer_);
    benchmark::DoNotOptimize(surface_->pixels);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void WalkOnScreen(benchmark::State& state, WindingDesign design) {
  Designer designer;
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  std::int64_t lines = 0;
  for (auto _ : state) {
    lines += WalkAll(design, designer.program, [&](int x1, int y1, int x2, int y2, int a) {
      screen.DrawLine(x1, y1, x2, y2, a);
    });
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.SetItemsProcessed(lines);
}

void WalkOnSdl(benchmark::State& state, WindingDesign design) {
  Designer designer;
  SdlCanvas canvas;
  if (!canvas.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::int64_t lines = 0;
  for (auto _ : state) {
    lines += WalkAll(design, designer.program, [&](int x1, int y1, int x2, int y2, int a) {
      canvas.Line(x1, y1, x2, y2, a);
    });
    canvas.Flush();
  }
  state.SetItemsProcessed(lines);
}

// Both renderers in turn in every iteration, so that the ratio compares them under the same
// conditions: ms per drawing and lines per second of each, and SDL's time over the screen's.
void ScreenAgainstSdl(benchmark::State& state, WindingDesign design) {
  using Clock = std::chrono::steady_clock;
  Designer designer;
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  SdlCanvas canvas;
  if (!canvas.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  double screen_seconds = 0;
  double sdl_seconds = 0;
  std::int64_t lines = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    lines += WalkAll(design, designer.program, [&](int x1, int y1, int x2, int y2, int a) {
      screen.DrawLine(x1, y1, x2, y2, a);
    });
    benchmark::DoNotOptimize(screen.pixels().data());
    const auto middle = Clock::now();
    WalkAll(design, designer.program,
            [&](int x1, int y1, int x2, int y2, int a) { canvas.Line(x1, y1, x2, y2, a); });
    canvas.Flush();
    const auto end = Clock::now();
    screen_seconds += std::chrono::duration<double>(middle - start).count();
    sdl_seconds += std::chrono::duration<double>(end - middle).count();
  }
  const auto drawings = static_cast<double>(state.iterations());
  state.counters["screen_ms"] = 1000 * screen_seconds / drawings;
  state.counters["sdl_ms"] = 1000 * sdl_seconds / drawings;
  state.counters["screen_lines_per_s"] = static_cast<double>(lines) / screen_seconds;
  state.counters["sdl_lines_per_s"] = static_cast<double>(lines) / sdl_seconds;
  state.counters["sdl_over_screen"] = sdl_seconds / screen_seconds;
}

// Runs the drawing screen of `design` again and again on `p`'s machine: cleared screen, the
// walk, "DRAWLP" and the pass number after each pass and one key poll per pass.
void DrawRepeatedly(benchmark::State& state, Program& p, const WindingDesign& design) {
  p.LineLength1 = design.line_length1;
  p.LineLength2 = design.line_length2;
  p.Rotations = design.rotations;
  p.RotationIndex = design.rotation_index;
  p.ColorCount = design.color_count;
  p.ColorList = design.color_list;
  const bool triangle = design.mode == WindingMode::kTriangle;
  std::int64_t lines = 0;
  const std::int64_t lines_per_drawing = WalkAll(design, p, [](int, int, int, int, int) {});
  for (auto _ : state) {
    benchmark::DoNotOptimize(triangle ? DrawTriangleDesign(p) : DrawOneLineDesign(p));
    lines += lines_per_drawing;
  }
  state.SetItemsProcessed(lines);
}

// The drawing screen as the designer runs it, on the headless display.
void DrawingScreen(benchmark::State& state, WindingDesign design) {
  Designer designer;
  DrawRepeatedly(state, designer.program, design);
}

// The same drawing screen on the window front end, which presents the growing picture at most
// once per display refresh: the difference to DrawingScreen is what showing it costs.
void DrawingInWindow(benchmark::State& state, WindingDesign design) {
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  {
    Machine machine(*display.window);
    Program program(machine);
    machine.SetDisplayMode(DisplayMode::kGraphics);
    program.PinTable = ComputePinTable();
    DrawRepeatedly(state, program, design);
  }
  display.window->Attach(display.screen);  // the machine's screen is gone
  state.SetLabel(SDL_GetCurrentVideoDriver());
}

BENCHMARK_CAPTURE(WalkOnScreen, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkOnSdl, OneLine_32767_passes, LargestOneLine())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAgainstSdl, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingScreen, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingInWindow, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkOnScreen, MovingRope_1308_passes, MovingRope())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkOnSdl, MovingRope_1308_passes, MovingRope())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenAgainstSdl, MovingRope_1308_passes, MovingRope())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingScreen, MovingRope_1308_passes, MovingRope())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingInWindow, MovingRope_1308_passes, MovingRope())
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twl::bench
