// Screen::DrawLine alone against SDL's software renderer drawing the same chords as one
// polyline per run of one colour into an 8-bit surface, and against the floor of any line
// drawing, one byte stored in each row a line touches; each pair in turn in every iteration so
// that the ratio compares them under the same conditions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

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
  const auto polylines = SdlCanvas::Join(passes);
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
    canvas.Draw(polylines);
    canvas.Flush();
    const auto end = Clock::now();
    screen_seconds += std::chrono::duration<double>(middle - start).count();
    sdl_seconds += std::chrono::duration<double>(end - middle).count();
  }
  ReportSideBySide(state, LineCount(passes), screen_seconds, sdl_seconds);
}

// The floor: one byte stored in each row the line touches, at the line's x in that row (16.16
// fixed point), with nothing else done; a line drawing that sets every pixel of a line stores
// at least this much.
void FloorLine(std::uint8_t* pixels, const Line& l) {
  const bool down = l.y1 <= l.y2;
  const int top = down ? l.y1 : l.y2;
  const int rows = std::abs(l.y2 - l.y1);
  const std::int64_t x_top = down ? l.x1 : l.x2;
  const std::int64_t x_bottom = down ? l.x2 : l.x1;
  const std::int64_t step = rows != 0 ? (x_bottom - x_top) * 65536 / rows : 0;
  std::int64_t x = x_top * 65536 + 32768;
  std::uint8_t* row = pixels + std::ptrdiff_t{top} * kScreenWidth;
  const auto ink = static_cast<std::uint8_t>(l.attribute);
  for (int y = 0; y <= rows; ++y, row += kScreenWidth, x += step) row[x >> 16] = ink;
}

void LinesAgainstFloor(benchmark::State& state, WindingDesign design) {
  using Clock = std::chrono::steady_clock;
  Designer designer;
  const auto passes = WalkedLines(design, designer.program.PinTable);
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  std::array<std::uint8_t, std::size_t{kScreenWidth} * kScreenHeight> floor{};
  double screen_seconds = 0;
  double floor_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const auto& pass : passes) {
      for (const Line& l : pass) screen.DrawLine(l.x1, l.y1, l.x2, l.y2, l.attribute);
    }
    benchmark::DoNotOptimize(screen.pixels().data());
    const auto middle = Clock::now();
    for (const auto& pass : passes) {
      for (const Line& l : pass) FloorLine(floor.data(), l);
    }
    benchmark::DoNotOptimize(floor.data());
    benchmark::ClobberMemory();
    const auto end = Clock::now();
    screen_seconds += std::chrono::duration<double>(middle - start).count();
    floor_seconds += std::chrono::duration<double>(end - middle).count();
  }
  const auto drawings = static_cast<double>(state.iterations());
  state.counters["screen_ms"] = 1000 * screen_seconds / drawings;
  state.counters["floor_ms"] = 1000 * floor_seconds / drawings;
  state.counters["over_floor"] = screen_seconds / floor_seconds;
}

BENCHMARK_CAPTURE(LinesAgainstSdl, Demo1_long_chords, DemoWinding(1))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstSdl, Demo3_short_chords, DemoWinding(3))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstSdl, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LinesAgainstFloor, Demo1_long_chords, DemoWinding(1))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstFloor, Demo3_short_chords, DemoWinding(3))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LinesAgainstFloor, OneLine_32767_passes, LargestOneLine())
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twl::bench
