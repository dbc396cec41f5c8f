// Line drawing on the emulated screen against SDL's own software renderer drawing the same
// chords into an 8-bit surface of the same size. Items are lines; compare items_per_second.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench_chords.h"
#include "platform/screen.h"

namespace twl::bench {
namespace {

void ScreenDrawLine(benchmark::State& state, const TriangleDesign& design) {
  const std::vector<Chord> chords = TriangleChords(design);
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  for (auto _ : state) {
    for (const Chord& c : chords) screen.DrawLine(c.from.x, c.from.y, c.to.x, c.to.y, c.attribute);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chords.size()));
}

void SdlSoftwareDrawLine(benchmark::State& state, const TriangleDesign& design) {
  const std::vector<Chord> chords = TriangleChords(design);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return;
  }
  // Sixteen grey levels stand for the attributes, so each maps to its own palette index.
  SDL_Color colors[256] = {};
  for (int i = 0; i < 16; ++i) {
    const auto level = static_cast<Uint8>(i * 17);
    colors[i] = {level, level, level, 255};
  }
  SDL_SetPaletteColors(surface->format->palette, colors, 0, 256);
  for (auto _ : state) {
    for (const Chord& c : chords) {
      const auto level = static_cast<Uint8>(c.attribute * 17);
      SDL_SetRenderDrawColor(renderer, level, level, level, 255);
      SDL_RenderDrawLine(renderer, c.from.x, c.from.y, c.to.x, c.to.y);
    }
    // The renderer batches its commands; this draws them.
    SDL_RenderFlush(renderer);
    benchmark::DoNotOptimize(surface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chords.size()));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

BENCHMARK_CAPTURE(ScreenDrawLine, ClassicPattern_2352_long_chords, kClassicPattern)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlSoftwareDrawLine, ClassicPattern_2352_long_chords, kClassicPattern)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenDrawLine, MovingRope_15696_short_chords, kMovingRope)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlSoftwareDrawLine, MovingRope_15696_short_chords, kMovingRope)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twl::bench
