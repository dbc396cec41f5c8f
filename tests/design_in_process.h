// Fixtures of the design tests: a drawing replayed from the chord walk, to compare a screen with.
#pragma once

#include "designer_in_process.h"
#include "model/chord_drawing.h"
#include "model/chord_walk.h"

namespace twl::testkit {

// The numbers of a design with `colors` at positions 1, 2, ...
inline WindingDesign Design(DesignKind mode, int length1, int length2, float rotations, int index,
                            std::initializer_list<int> colors) {
  WindingDesign design;
  design.SetMode(mode);
  design.LineLength1 = static_cast<std::int16_t>(length1);
  design.LineLength2 = static_cast<std::int16_t>(length2);
  design.Rotations = rotations;
  design.RotationIndex = static_cast<std::int16_t>(index);
  design.ColorCount = static_cast<std::int16_t>(colors.size());
  int position = 1;
  for (int color : colors) {
    design.ColorList[static_cast<std::size_t>(position++)] = static_cast<std::int16_t>(color);
  }
  return design;
}

// The screen a drawing of `design` shows after `passes` passes (all when negative): its chords
// drawn from the walk between the pin points, and the progress count of the last pass.
inline Screen::Pixels ReplayDrawing(const WindingDesign& design, int passes) {
  DesignerInProcess replay;
  Machine& m = replay.machine();
  ChordWalk walk = *ChordWalk::Of(design);
  const int count = passes < 0 ? walk.PassCount() : passes;
  for (int pass = 1; pass <= count; ++pass) {
    static_cast<void>(
        walk.WalkPass([&](const Chord& c) { DrawChord(m, replay.program().PinTable, c); }));
  }
  if (count > 0) {
    EXPECT_TRUE(m.SetCursor(3, 5));
    m.PrintText("DRAWLP");
    m.PrintNumber(count);
  }
  return replay.screen().pixels();
}

}  // namespace twl::testkit
