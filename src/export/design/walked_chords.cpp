// Collecting the chord walk pass by pass.
#include "export/design/walked_chords.h"

namespace twl::exporter {

// Runs the chord walk of a design pass by pass and labels each chord with its pass and colour
// position. The position comes from counting chords, with ChordsPerPosition as the divisor.
int ChordsPerPosition(DesignKind mode) {
  switch (mode) {
    case DesignKind::kTriangle:
      return 3;
    case DesignKind::kOneLine:
      return 1;
    case DesignKind::kTwoLine:
      return 2;
  }
  return 1;
}

Outcome<std::vector<WalkedChord>> WalkAllChords(const WindingDesign& design) {
  Outcome<ChordWalk> started = ChordWalk::Of(design);
  if (!started) return started.stop();
  ChordWalk& walk = *started;
  const int per_position = ChordsPerPosition(*design.mode());  // known: the walk started
  std::vector<WalkedChord> chords;
  // A negative count cast to size_t would ask for an enormous reserve.
  if (walk.PassCount() > 0 && design.ColorCount > 0) {
    chords.reserve(static_cast<std::size_t>(walk.PassCount()) *
                   static_cast<std::size_t>(design.ColorCount) *
                   static_cast<std::size_t>(per_position));
  }
  for (int pass = 1; pass <= walk.PassCount(); ++pass) {
    int in_pass = 0;
    const Status walked = walk.WalkPass([&](const Chord& chord) {
      // With 3 chords a position, chords 0 to 2 get position 1 and chord 3 gets position 2.
      chords.push_back({chord, pass, in_pass / per_position + 1});
      ++in_pass;
    });
    // A failed pass discards the chords collected so far.
    if (!walked) return walked.stop();
  }
  return chords;
}

}  // namespace twl::exporter
