// The colour rotation at its fastest (5 delay units a step) in the window, as it runs: palette
// writes, key polls, the pause number and the frames shown at each display refresh, for two
// seconds of real time. Reports the mean step against the 5 ms asked for and how far the steps
// ever ran ahead of their schedule (never, if no pause ends early). Meant for a real X server
// (bench/run_window_bench.sh); on SDL's dummy driver, the default, no frame reaches a display.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench_chords.h"
#include "bench_window.h"
#include "core/program.h"
#include "core/screens.h"
#include "platform/machine/machine.h"
#include "platform/machine/printer_clock.h"

namespace twl::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The window front end, with the time of every key poll noted: the rotation polls once a step.
class StepClock : public FrontEnd {
 public:
  explicit StepClock(FrontEnd& window) : window_(window) {}
  void Attach(const Screen& screen) override { window_.Attach(screen); }
  void Present(bool waiting) override { window_.Present(waiting); }
  Outcome<std::optional<Key>> PollKey() override {
    polls.push_back(Clock::now());
    return window_.PollKey();
  }
  Outcome<Key> WaitKey() override { return window_.WaitKey(); }
  double NowSeconds() override { return window_.NowSeconds(); }
  Status Sleep(double seconds) override { return window_.Sleep(seconds); }
  void Beep() override {}
  void SetVisible(bool visible) override { window_.SetVisible(visible); }
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}

  std::vector<Clock::time_point> polls;

 private:
  FrontEnd& window_;
};

// "Q" typed into the window after `delay`.
void TypeQuitAfter(std::chrono::milliseconds delay) {
  std::this_thread::sleep_for(delay);
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.text[0] = 'Q';
  SDL_PushEvent(&event);
}

void RotationStepAtFiveUnits(benchmark::State& state) {
  BenchDisplay& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(display.error.c_str());
    return;
  }
  constexpr int kUnits = 5;
  double mean_step_ms = 0;
  double ahead_us = 0;
  std::size_t steps = 0;
  for (auto _ : state) {
    StepClock clock(*display.window);
    {
      SystemPrinterClock printer_clock;
      Machine machine(clock, printer_clock);
      Program program(machine);
      static_cast<void>(SetUpDesigner(program));
      static_cast<DesignState&>(program) = DemoWinding(1);
      DrawTriangleDesign(program);
      program.SCRD = kUnits;
      clock.polls.clear();
      std::thread quit(TypeQuitAfter, std::chrono::milliseconds(2000));
      RotateColors(program);
      quit.join();
    }
    // Step k starts at poll k; the last poll took the "Q".
    const std::vector<Clock::time_point>& polls = clock.polls;
    if (polls.size() < 3) continue;
    const std::size_t n = polls.size() - 2;
    const double span = std::chrono::duration<double, std::milli>(polls[n] - polls[0]).count();
    mean_step_ms = span / static_cast<double>(n);
    steps = n;
    double most_ahead = 0;
    for (std::size_t k = 1; k <= n; ++k) {
      const double due_ms = static_cast<double>(k) * kUnits;
      const double at_ms = std::chrono::duration<double, std::milli>(polls[k] - polls[0]).count();
      most_ahead = std::max(most_ahead, due_ms - at_ms);
    }
    ahead_us = 1000 * most_ahead;
  }
  display.window->Attach(display.screen);  // the machine's screen is gone
  state.counters["mean_step_ms"] = mean_step_ms;
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["most_ahead_of_schedule_us"] = ahead_us;
  state.SetLabel(SDL_GetCurrentVideoDriver());
}

BENCHMARK(RotationStepAtFiveUnits)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace twl::bench
