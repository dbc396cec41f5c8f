// Fixtures of the design tests: a drawing replayed from the chord walk, to compare a screen with.
#pragma once

#include "core/chord_walk.h"
#include "designer_in_process.h"

namespace twl::testkit {

// The numbers of a design with `colors` at positions 1, 2, ...
inline WindingDesign Design(WindingMode mode, int length1, int length2, float rotations, int index,
                            std::initializer_list<int> colors) {
  WindingDesign design;
  design.mode = mode;
  design.line_length1 = static_cast<std::int16_t>(length1);
  design.line_length2 = static_cast<std::int16_t>(length2);
  design.rotations = rotations;
  design.rotation_index = static_cast<std::int16_t>(index);
  design.color_count = static_cast<std::int16_t>(colors.size());
  int position = 1;
  for (int color : colors) {
    design.color_list[static_cast<std::size_t>(position++)] = static_cast<std::int16_t>(color);
  }
  return design;
}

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
