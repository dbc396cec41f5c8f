// How closely the window front end's pauses keep real time: a few hundred pauses of 5 ms and of
// 50 ms, with the median and the worst deviation from the length asked for (microseconds) as
// counters. Runs on SDL's dummy video driver unless SDL_VIDEODRIVER names another.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench_window.h"

namespace twl::bench {
namespace {

void SleepAccuracy(benchmark::State& state) {
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  // The frame is shown first, as the machine does before it pauses.
  display.window->Present(true);
  const double pause_seconds = static_cast<double>(state.range(0)) / 1000;
  std::vector<double> deviations_us;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    display.window->Sleep(pause_seconds);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    deviations_us.push_back(took.count() - pause_seconds * 1e6);
  }
  std::sort(deviations_us.begin(), deviations_us.end());
  const auto worst = std::max_element(deviations_us.begin(), deviations_us.end(),
                                      [](double a, double b) { return std::abs(a) < std::abs(b); });
  state.counters["median_dev_us"] = deviations_us[deviations_us.size() / 2];
  state.counters["p99_dev_us"] = deviations_us[deviations_us.size() * 99 / 100];
  state.counters["worst_dev_us"] = *worst;
  state.counters["early_pauses"] = static_cast<double>(
      std::count_if(deviations_us.begin(), deviations_us.end(), [](double d) { return d < 0; }));
}

BENCHMARK(SleepAccuracy)->Arg(5)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SleepAccuracy)->Arg(50)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace twl::bench
