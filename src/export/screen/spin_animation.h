// The spin of a design, ready to encode: the screen's picture, the frames of its colour rotation,
// and what a maker should know about them. One function for twl-export's spin and the page's.
#pragma once

#include <string>
#include <vector>

#include "export/design/walked_chords.h"
#include "export/screen/screen_raster.h"
#include "export/screen/spin_frames.h"
#include "model/chord_walk.h"
#include "numbers/result.h"

namespace twl::exporter {

struct SpinAnimation {
  AttributeRaster raster;
  std::vector<SpinFrame> frames;
  // What a maker should know, each "" or a sentence without its full stop: no colours to
  // rotate (about the design), the pause shorter than a GIF frame can show (about the file).
  std::string still_note;
  std::string short_pause_note;
};

// The spin of `design` drawn as `chords`, seen through `palette`, with a pause of `delay_units`
// after each palette write, at 640 x 350 or 640 x 480 (`four_by_three`); or, when its colour
// rotation fails as TWL's would, a failure that says why.
Result<SpinAnimation> SpinOf(const WindingDesign& design, const std::vector<WalkedChord>& chords,
                             const ColorValues& palette, int delay_units, bool four_by_three);

}  // namespace twl::exporter
