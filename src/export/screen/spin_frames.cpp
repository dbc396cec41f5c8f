// The palette writes of the colour rotation and the frames they make.
#include "export/screen/spin_frames.h"

#include <numeric>

#include "model/rotation_step.h"
#include "numbers/numbers.h"

namespace twl::exporter {

Outcome<std::vector<PaletteWrite>> RotationCycle(const WindingDesign& design,
                                                 const ColorValues& palette) {
  const int count = design.ColorCount;
  std::vector<PaletteWrite> writes;
  if (count < 1) return writes;  // the rotation ends at once
  // The colours the palette gives the design's attributes, captured before any write.
  std::array<int, 17> captured{};
  for (int position = 1; position <= count; ++position) {
    const Outcome<std::int16_t> attribute = At(design.ColorList, position);
    if (!attribute) return attribute.stop();
    const auto color = At(palette, *attribute);
    if (!color) return color.stop();
    if (const Status s = Store(captured, position, *color); !s) return s.stop();
  }
  for (int shift = 0; shift < count; ++shift) {
    for (int position = 1; position <= count; ++position) {
      const Outcome<std::int16_t> attribute =
          At(design.ColorList, RotationTarget(shift, position, count));
      if (!attribute) return attribute.stop();
      if (*attribute < 0 || *attribute > 15) return Fail(ErrorCode::kNotPossible);
      const Outcome<int> color = At(captured, position);
      if (!color) return color.stop();
      writes.push_back({*attribute, *color});
    }
  }
  return writes;
}

std::vector<SpinFrame> SpinFramesOf(const std::vector<PaletteWrite>& cycle,
                                    const ColorValues& palette, int delay_units) {
  if (cycle.empty() || delay_units < 1) return {{palette, 0, 0}};
  const long long shortest_units = kShortestFrameCs * 10;
  const int per_frame = delay_units >= shortest_units
                            ? 1
                            : static_cast<int>((shortest_units + delay_units - 1) / delay_units);
  const long long cycle_writes = static_cast<long long>(cycle.size());
  // Cycles enough for a whole number of frames to end where a cycle ends.
  const long long total_writes = std::lcm(cycle_writes, static_cast<long long>(per_frame));
  std::vector<SpinFrame> frames;
  // The rotation's first shift puts every colour back in its own place and changes nothing on
  // the screen; from then on each cycle starts where the last one ended, with the colours
  // shifted count - 1 places. The loop is that repeating cycle.
  ColorValues shown = palette;
  for (const PaletteWrite& w : cycle)
    shown[static_cast<std::size_t>(w.attribute)] = static_cast<std::uint8_t>(w.color);
  long long ended_cs = 0;
  for (long long write = 0; write < total_writes;) {
    SpinFrame frame;
    frame.writes = 0;
    for (int k = 0; k < per_frame; ++k, ++write) {
      const PaletteWrite& w = cycle[static_cast<std::size_t>(write % cycle_writes)];
      shown[static_cast<std::size_t>(w.attribute)] = static_cast<std::uint8_t>(w.color);
      ++frame.writes;
    }
    frame.palette = shown;
    // The frame ends `write` pauses after the first write; round that time to 1/100 s.
    const long long end_cs = (write * delay_units + 5) / 10;
    frame.delay_cs = static_cast<int>(end_cs - ended_cs);
    ended_cs = end_cs;
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace twl::exporter
