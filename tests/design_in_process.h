// Fixtures of the design tests: a drawing replayed from the chord walk, to compare a screen with.
#pragma once

#include "design/chord_walk.h"
#include "designer_in_process.h"

namespace twl::testkit {

// The screen a drawing of `design` shows after `passes` passes (all when negative): its chords
// drawn from the walk between the pin points, and the progress count of the last pass.
inline Screen::Pixels ReplayDrawing(const WindingDesign& design, int passes) {
  DesignerInProcess replay;
  Machine& m = replay.machine();
  const auto& pins = replay.program().PinTable;
  ChordWalk walk(design);
  const int count = passes < 0 ? walk.PassCount() : passes;
  for (int pass = 1; pass <= count; ++pass) {
    walk.WalkPass([&](const Chord& c) {
      const auto a = static_cast<std::size_t>(c.start_pin);
      const auto b = static_cast<std::size_t>(c.end_pin);
      m.DrawLine(pins[1][a], pins[2][a], pins[1][b], pins[2][b], c.attribute);
    });
  }
  if (count > 0) {
    m.SetCursor(3, 5);
    m.PrintText("DRAWLP");
    m.PrintNumber(count);
  }
  return replay.screen().pixels();
}

}  // namespace twl::testkit
