// The spin's picture and frames.
#include "export/screen/spin_animation.h"

#include <memory>

#include "export/design/design_source.h"
#include "platform/machine/screen.h"

namespace twl::exporter {

// Works out the palette writes of one rotation cycle first, so a failing rotation returns before
// anything is drawn. The chords are then drawn once and read back as attributes, and the writes
// become frames that vary only the palette and timing.
Result<SpinAnimation> SpinOf(const WindingDesign& design, const std::vector<WalkedChord>& chords,
                             const ColorValues& palette, int delay_units, bool four_by_three) {
  Outcome<std::vector<PaletteWrite>> rotated = RotationCycle(design, palette);
  if (!rotated) {
    const int code = ErrorNumber(rotated.stop().code());
    return Failed("the colour rotation fails: error " + std::to_string(code) + " (" +
                  FailureMeaning(code) + ")");
  }
  SpinAnimation spin;
  if (rotated->empty()) {
    spin.still_note = "no colours to rotate (TWL ends such a rotation at once): one still frame";
  }
  // On the heap: a screen is larger than the web edition's stack.
  const auto screen = std::make_unique<Screen>();
  DrawOnScreen(*screen, chords);
  spin.raster = ScreenRaster(*screen, four_by_three);
  spin.frames = SpinFramesOf(*rotated, palette, delay_units);
  // Every frame of a spin holds the same number of writes, so the first speaks for all: a 7 ms
  // pause needs 3 writes to reach 20 ms. A still frame has 0 and gets no note.
  const int writes = spin.frames.empty() ? 1 : spin.frames.front().writes;
  if (writes > 1) {
    spin.short_pause_note = "a pause of " + std::to_string(delay_units) +
                            " ms is shorter than a GIF frame can show (" +
                            std::to_string(kShortestFrameCs * 10) + " ms): each frame holds " +
                            std::to_string(writes) + " palette writes, at TWL's speed";
  }
  return spin;
}

}  // namespace twl::exporter
