// What the line benchmarks draw: the chords of the demonstrations and of the largest one-line
// design, walked by the designer's own chord walk over its pin table, and SDL's software
// renderer drawing the same chords in its fastest form, one polyline per run of one colour.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/program.h"
#include "model/chord_drawing.h"
#include "model/chord_walk.h"
#include "model/demo_table.h"
#include "model/pin_table.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/machine.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/screen.h"

namespace twl::bench {

// The designer's state as start-up leaves it, on a headless machine.
struct Designer {
  HeadlessFrontEnd front_end{HeadlessOptions{}};
  SystemPrinterClock printer_clock;
  Machine machine{front_end, printer_clock};
  Program program{machine};
  Designer() { static_cast<void>(SetUpDesigner(program)); }
};

// Demonstration `n` (1..4) as its walk reads it.
inline WindingDesign DemoWinding(int n) {
  return WindingOf(kDemoTable[static_cast<std::size_t>(n - 1)].numbers, DesignKind::kTriangle);
}

// The most passes a design can have: one colour, chords of 157 pins, 32767 passes.
inline WindingDesign LargestOneLine() {
  WindingDesign design;
  design.SetMode(DesignKind::kOneLine);
  design.LineLength1 = 157;
  design.Rotations = 52.1775f;  // 628 x 52.1775 rounds to 32767 passes
  design.ColorCount = 1;
  design.ColorList[1] = 6;
  return design;
}

// A triangle of short chords: lengths 10 and 50, index 12, four colours, 1000 rotations
// (13083 passes of three chords each, most of them a few pixels long).
inline WindingDesign ShortTriangle() {
  WindingDesign design;
  design.SetMode(DesignKind::kTriangle);
  design.LineLength1 = 10;
  design.LineLength2 = 50;
  design.RotationIndex = 12;
  design.Rotations = 1000;
  design.ColorCount = 4;
  design.ColorList[1] = 9;
  design.ColorList[2] = 12;
  design.ColorList[3] = 14;
  design.ColorList[4] = 10;
  return design;
}

struct Line {
  int x1, y1, x2, y2, attribute;
};

// Keeps the lines a chord drawing asks for, so that they can be drawn again and again.
struct LineCollector {
  std::vector<Line>& lines;
  void DrawLine(int x1, int y1, int x2, int y2, int attribute) {
    lines.push_back({x1, y1, x2, y2, attribute});
  }
};

// Every line of `design` between `pins`, pass by pass.
inline std::vector<std::vector<Line>> WalkedLines(const WindingDesign& design,
                                                  const PinCoordinates& pins) {
  ChordWalk walk = *ChordWalk::Of(design);
  std::vector<std::vector<Line>> passes;
  for (int pass = 1; pass <= walk.PassCount(); ++pass) {
    LineCollector collector{passes.emplace_back()};
    static_cast<void>(walk.WalkPass([&](const Chord& c) { DrawChord(collector, pins, c); }));
  }
  return passes;
}

inline std::int64_t LineCount(const std::vector<std::vector<Line>>& passes) {
  std::int64_t count = 0;
  for (const auto& pass : passes) count += static_cast<std::int64_t>(pass.size());
  return count;
}

// Draws every chord of `design` on `screen`, between the designer's pins, as the drawing does.
inline void DrawChords(Screen& screen, const WindingDesign& design) {
  for (const auto& pass : WalkedLines(design, ComputePinTable())) {
    for (const Line& l : pass) screen.DrawLine(l.x1, l.y1, l.x2, l.y2, l.attribute);
  }
}

// SDL's software renderer on an 8-bit surface of the screen's size, 16 grey levels standing for
// the attributes. SDL's default line method is its fastest here (points 6.1 ms, driver lines
// 7.1 ms, geometry 9.6 ms for the largest one-line design).
class SdlCanvas {
 public:
  // Consecutive chords of one colour that join end to start, drawn by one call.
  struct Polyline {
    Uint8 level = 0;
    std::vector<SDL_Point> points;
  };
  using Polylines = std::vector<Polyline>;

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

  // The chords of all passes as SDL draws them fastest: a run of chords of one colour, each
  // starting where the one before ended, is one polyline, across passes too (a chained design of
  // one colour, such as the largest one-line design, is a single polyline of 32767 chords).
  static Polylines Join(const std::vector<std::vector<Line>>& passes) {
    Polylines result;
    for (const auto& lines : passes) {
      for (const Line& l : lines) {
        const auto level = static_cast<Uint8>(l.attribute * 17);
        const bool joins = !result.empty() && result.back().level == level &&
                           result.back().points.back().x == l.x1 &&
                           result.back().points.back().y == l.y1;
        if (!joins) result.push_back({level, {{l.x1, l.y1}}});
        result.back().points.push_back({l.x2, l.y2});
      }
    }
    return result;
  }

  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  void Draw(const Polylines& polylines) {
    for (const Polyline& line : polylines) {
      SDL_SetRenderDrawColor(renderer_, line.level, line.level, line.level, 255);
      SDL_RenderDrawLines(renderer_, line.points.data(), static_cast<int>(line.points.size()));
    }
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

// Reports the two sides of a side-by-side benchmark: milliseconds per drawing of each, lines a
// second, and SDL's time over the screen's (the goal is 2 or more).
inline void ReportSideBySide(benchmark::State& state, std::int64_t lines_per_drawing,
                             double screen_seconds, double sdl_seconds) {
  const auto drawings = static_cast<double>(state.iterations());
  const double lines = drawings * static_cast<double>(lines_per_drawing);
  state.counters["screen_ms"] = 1000 * screen_seconds / drawings;
  state.counters["sdl_ms"] = 1000 * sdl_seconds / drawings;
  state.counters["screen_lines_per_s"] = lines / screen_seconds;
  state.counters["sdl_lines_per_s"] = lines / sdl_seconds;
  state.counters["speedup"] = sdl_seconds / screen_seconds;
}

}  // namespace twl::bench
