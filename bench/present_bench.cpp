// What showing a frame costs the window: a palette change and the present that shows it
// (colours looked up, scaled into the 4:3 area, put on the display) against SDL's bare copy and
// present of an unchanged texture of the screen into the same area of a window of the same size,
// on the same kind of renderer, side by side in every iteration and timed by the wall clock.
// Meant for a real X server (bench/run_window_bench.sh starts Xvfb); on SDL's dummy driver,
// the default, nothing reaches a display. And the attribute to colour conversion alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_chords.h"
#include "bench_window.h"
#include "platform/front_end_kit/frame_pixels.h"
#include "platform/front_end_kit/frame_scaler.h"
#include "platform/machine/screen.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/renderer_choice.h"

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
    ScreenPixels(screen, PixelOrder::kArgb, frame.data(), kScreenWidth * 4);
    benchmark::DoNotOptimize(frame.data());
  }
}

// SDL at its barest: a window of the given size whose renderer copies one unchanged texture of
// the screen into the 4:3 area and presents it. The renderer is of the kind the window front end
// chose: SDL's software renderer where the front end draws on the processor.
class BareSdlWindow {
 public:
  BareSdlWindow(int width, int height, const Screen& screen) {
    window_ = SDL_CreateWindow("SDL bare present", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               width, height, 0);
    if (window_ == nullptr) return;
    const bool software = ChoosePresenting(FindDisplayFacts(window_)) == Presenting::kWindowSurface;
    renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (renderer_ == nullptr) return;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
    if (texture_ == nullptr) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      ScreenPixels(screen, PixelOrder::kArgb, static_cast<std::uint32_t*>(pixels), pitch);
      SDL_UnlockTexture(texture_);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name != nullptr ? info.name : "";
  }
  ~BareSdlWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
  }
  BareSdlWindow(const BareSdlWindow&) = delete;
  BareSdlWindow& operator=(const BareSdlWindow&) = delete;

  bool ok() const { return texture_ != nullptr; }
  const std::string& renderer_name() const { return name_; }
  void CopyAndPresent() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const ViewArea area = FourByThreeArea(width, height);
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string name_;
};

// One step of the colour rotation as the window shows it, against SDL's bare present.
void PresentAfterPaletteChangeAgainstSdl(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  DrawDesign(display.screen);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(dynamic_cast<SdlFrontEnd&>(*display.window).window(), &width, &height);
  BareSdlWindow bare(width, height, display.screen);
  if (!bare.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  display.window->Present(true);
  bare.CopyAndPresent();
  double ours_seconds = 0;
  double sdl_seconds = 0;
  int color = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    static_cast<void>(display.screen.SetPaletteEntry(8, color));
    color = (color + 1) & 63;
    display.window->Present(true);
    const auto middle = Clock::now();
    bare.CopyAndPresent();
    const auto end = Clock::now();
    ours_seconds += std::chrono::duration<double>(middle - start).count();
    sdl_seconds += std::chrono::duration<double>(end - middle).count();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = 1000 * ours_seconds / frames;
  state.counters["sdl_ms"] = 1000 * sdl_seconds / frames;
  state.counters["ours_over_sdl"] = ours_seconds / sdl_seconds;
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + std::to_string(width) + "x" +
                 std::to_string(height) + ", SDL renderer " + bare.renderer_name());
}

// The frame scaled into the 1280 x 960 area on the processor, smooth or nearest-pixel.
void ScaleFrameTo1280x960(benchmark::State& state, ScaleMode mode) {
  Screen screen;
  DrawDesign(screen);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  ScreenPixels(screen, PixelOrder::kArgb, frame.data(), kScreenWidth * 4);
  std::vector<std::uint32_t> target(static_cast<std::size_t>(1280) * 960);
  FrameScaler scaler(kScreenWidth, kScreenHeight, 1280, 960, mode);
  for (auto _ : state) {
    scaler.Scale(frame.data(), kScreenWidth, target.data(), 1280);
    benchmark::DoNotOptimize(target.data());
  }
}

BENCHMARK(ConvertFrameOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScaleFrameTo1280x960, Smooth, ScaleMode::kSmooth)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScaleFrameTo1280x960, Nearest, ScaleMode::kNearest)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PresentAfterPaletteChangeAgainstSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace twl::bench
