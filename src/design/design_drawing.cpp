// Drawing a design's chord walk on the screen, the part all three drawings share.
#include "design/design_drawing.h"

#include "core/screens.h"
#include "model/chord_drawing.h"

namespace twl {

void TakeDesignRecord(Program& program) {
  program.DesignRecord = RecordOf(program);
}

Next DrawDesignPasses(Program& program, DesignKind mode) {
  Machine& m = program.machine;
  m.ShowActivity(program.DataFileName, "drawing");
  m.ClearScreen();
  // The pass count fails (11, 6) here, on the cleared screen, before any chord.
  Outcome<ChordWalk> walk = ChordWalk::Of(WindingOf(program, mode));
  if (!walk) return walk.stop();
  const int pass_count = walk->PassCount();
  for (int pass = 1; pass <= pass_count; ++pass) {
    const Status walked =
        walk->WalkPass([&](const Chord& chord) { DrawChord(m, program.PinTable, chord); });
    if (!walked) return walked.stop();
    // Written when it can be seen: the next frame, snapshot or key taken.
    if (const Status shown = m.PrintLater(3, 5, "DRAWLP", pass); !shown) return shown.stop();
    // One key a pass: keys typed meanwhile wait for the passes that follow.
    const Outcome<std::optional<Key>> key = m.PollKey();
    if (!key) return key.stop();
    if (IsKey(*key, 'M') || IsKey(*key, 'Q')) return {ShowDataTable};
  }
  return {ViewDesign};
}

}  // namespace twl
