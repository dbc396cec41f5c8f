// Drawing a design's chord walk on the screen, the part all three drawings share.
#include "design/design_drawing.h"

#include <cstddef>

#include "core/screens.h"

namespace twl {

void TakeDesignRecord(Program& program) {
  DesignNumbers& record = program.DesignRecord;
  record[1] = program.DesignType;
  record[2] = program.LineLength1;
  record[3] = program.LineLength2;
  record[4] = program.Rotations;
  record[5] = program.RotationIndex;
  record[6] = program.ColorCount;
  for (std::size_t position = 1; position <= 16; ++position) {
    record[6 + position] = program.ColorList[position];
  }
}

WindingDesign CurrentWinding(const Program& program, WindingMode mode) {
  WindingDesign design;
  design.mode = mode;
  design.line_length1 = program.LineLength1;
  design.line_length2 = program.LineLength2;
  design.rotations = program.Rotations;
  design.rotation_index = program.RotationIndex;
  design.color_count = program.ColorCount;
  design.color_list = program.ColorList;
  return design;
}

Next DrawDesignPasses(Program& program, WindingMode mode) {
  Machine& m = program.machine;
  m.ClearScreen();
  // The pass count fails (11, 6) here, on the cleared screen, before any chord.
  ChordWalk walk(CurrentWinding(program, mode));
  const auto& xs = program.PinTable[1];
  const auto& ys = program.PinTable[2];
  const int pass_count = walk.PassCount();
  for (int pass = 1; pass <= pass_count; ++pass) {
    // The walk hands on only pins 0..629, the bounds of the pin table.
    walk.WalkPass([&](const Chord& chord) {
      const auto from = static_cast<std::size_t>(chord.start_pin);
      const auto to = static_cast<std::size_t>(chord.end_pin);
      m.DrawLine(xs[from], ys[from], xs[to], ys[to], chord.attribute);
    });
    m.SetCursor(3, 5);
    m.PrintText("DRAWLP");
    m.PrintNumber(pass);
    // One key a pass: keys typed meanwhile wait for the passes that follow.
    const Key key = m.PollKey();
    if (key == "M" || key == "Q") return {ShowDataTable};
  }
  return {ViewDesign};
}

}  // namespace twl
