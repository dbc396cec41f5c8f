// The whole chord walk of a design as one list, each chord with the pass and the colour
// position that laid it: what the screen draws, in the order it draws it.
#pragma once

#include <vector>

#include "model/chord_walk.h"

namespace twl::exporter {

struct WalkedChord {
  Chord chord;
  int pass = 1;      // 1..pass count
  int position = 1;  // colour-list position 1..colour count
};

// Every chord of every pass. Fails exactly where the drawing does (11 and 6 for the pass count,
// 9 and 6 inside a pass), before the caller has written anything.
Outcome<std::vector<WalkedChord>> WalkAllChords(const WindingDesign& design);

// The number of chords one colour position lays in a pass: 3, 1 or 2.
int ChordsPerPosition(DesignKind mode);

}  // namespace twl::exporter
