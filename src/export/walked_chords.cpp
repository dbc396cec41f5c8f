// Collecting the chord walk pass by pass.
#include "export/walked_chords.h"

namespace twl::exporter {

int ChordsPerPosition(WindingMode mode) {
  switch (mode) {
    case WindingMode::kTriangle:
      return 3;
    case WindingMode::kOneLine:
      return 1;
    case WindingMode::kTwoLine:
      return 2;
  }
  // Reached only by a value that is none of the enumerators; 1 keeps the division in WalkAllChords
  // valid.
  return 1;
}

std::vector<WalkedChord> WalkAllChords(const WindingDesign& design) {
  ChordWalk walk = OrThrow(ChordWalk::Of(design));
  const int per_position = ChordsPerPosition(OrThrow(design.mode()));
  std::vector<WalkedChord> chords;
  // Both counts are checked before the casts, since a negative one would turn into an enormous
  // size.
  if (walk.PassCount() > 0 && design.ColorCount > 0) {
    chords.reserve(static_cast<std::size_t>(walk.PassCount()) *
                   static_cast<std::size_t>(design.ColorCount) *
                   static_cast<std::size_t>(per_position));
  }
  for (int pass = 1; pass <= walk.PassCount(); ++pass) {
    int in_pass = 0;
    OrThrow(walk.WalkPass([&](const Chord& chord) {
      // The integer division numbers positions from 1 afresh in each pass: with three chords a
      // position, chords 0 to 2 give position 1 and chord 3 gives position 2.
      chords.push_back({chord, pass, in_pass / per_position + 1});
      ++in_pass;
    }));
  }
  return chords;
}

}  // namespace twl::exporter
