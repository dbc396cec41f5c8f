// What showing a frame costs the window front end: the attribute to colour conversion alone,
// a palette change alone, a palette change with the present that shows it (conversion, texture
// update, scaled copy, present), and the check that skips an unchanged frame.
// Runs on SDL's dummy video driver unless SDL_VIDEODRIVER names another (x11 under Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_chords.h"
#include "bench_window.h"
#include "platform/screen.h"
#include "platform/sdl/frame_colors.h"

namespace twl::bench {
namespace {

// A screen holding a finished design, as the colour rotation shows it.
void DrawDesign(Screen& screen) {
  screen.SetMode(DisplayMode::kGraphics);
  DrawChords(screen, DemoWinding(1));
}

void ConvertFrameOnly(benchmark::State& state) {
  Screen screen;
  DrawDesign(screen);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (auto _ : state) {
    ConvertFrame(screen, frame.data(), kScreenWidth * 4);
    benchmark::DoNotOptimize(frame.data());
  }
}

void PaletteEntryOnly(benchmark::State& state) {
  Screen screen;
  DrawDesign(screen);
  int color = 0;
  for (auto _ : state) {
    screen.SetPaletteEntry(8, color);
    color = (color + 1) & 63;
    benchmark::DoNotOptimize(screen.palette().data());
  }
}

// One step of the colour rotation as the window shows it.
void PaletteChangeAndPresent(benchmark::State& state) {
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  DrawDesign(display.screen);
  int color = 0;
  for (auto _ : state) {
    display.screen.SetPaletteEntry(8, color);
    color = (color + 1) & 63;
    display.window->Present(true);
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
}

void PresentUnchanged(benchmark::State& state) {
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  DrawDesign(display.screen);
  display.window->Present(true);
  for (auto _ : state) display.window->Present(true);
}

BENCHMARK(ConvertFrameOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaletteEntryOnly);
BENCHMARK(PaletteChangeAndPresent)->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentUnchanged);

}  // namespace
}  // namespace twl::bench
