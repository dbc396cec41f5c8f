// The colour rotation as frames: the palette writes TWL makes while a design spins, each
// followed by its pause, turned into GIF frames with delays in hundredths of a second.
#pragma once

#include <cstdint>
#include <vector>

#include "export/screen/screen_raster.h"
#include "model/chord_walk.h"

namespace twl::exporter {

// One palette write: attribute `attribute` takes colour value `color`.
struct PaletteWrite {
  int attribute = 0;
  int color = 0;
  bool operator==(const PaletteWrite&) const = default;
};

// The writes of one full cycle, in order: for shift s = 0..count-1, for position j =
// 1..count, the attribute at position s + j (less count once past it) takes the colour that
// `palette` gave position j when the rotation began. After the cycle every colour is back in
// place, so the rotation repeats it without end. A colour-list entry outside 0..15 fails as the
// rotation does: code 9 when its colour is looked up, code 5 when it is written.
Outcome<std::vector<PaletteWrite>> RotationCycle(const WindingDesign& design,
                                                 const ColorValues& palette);

struct SpinFrame {
  ColorValues palette{};  // the palette shown during this frame
  int delay_cs = 0;       // how long it shows, in hundredths of a second
  int writes = 1;         // the palette writes it stands for
};

// GIF players show a frame for at least 2/100 s (shorter delays are stretched to 1/10 s), so
// frames last at least this long.
constexpr int kShortestFrameCs = 2;

// The frames of the rotation with a pause of `delay_units` (1 ms each) after each write, for
// the cycle that TWL repeats without end once it has gone round once from `palette` (its very
// first shift only rewrites each colour in place). One frame per write while the pause is at least
// 20 ms; a shorter pause groups just enough writes into each frame to reach 2/100 s, and as many
// cycles are taken as make the frames end with a cycle, so the GIF loops seamlessly. Delays are the
// rounded times at which the frames end, so the loop keeps TWL's speed exactly. No writes
// (one colour or none): one still frame.
std::vector<SpinFrame> SpinFramesOf(const std::vector<PaletteWrite>& cycle,
                                    const ColorValues& palette, int delay_units);

}  // namespace twl::exporter
