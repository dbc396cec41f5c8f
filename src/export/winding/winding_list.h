// The winding list: the chords of a design in the order they are wound, with the real pins,
// the length of thread each takes on a circle of a given diameter, where the thread colour
// changes and where a colour's thread jumps (a chord that does not start where the last chord
// of that colour ended), and the thread each colour needs in all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/design/pin_loads.h"
#include "export/design/true_circle.h"
#include "export/design/walked_chords.h"
#include "export/screen/screen_raster.h"

namespace twl::exporter {

struct WindingStep {
  int step = 1;  // 1.. in list order
  int pass = 1;
  int position = 1;
  int attribute = 0;  // the attribute the screen draws (0..15)
  int value = 0;      // its EGA colour value in the palette
  std::uint32_t rgb = 0;
  int from_pin = 1;  // real pins 1..628
  int to_pin = 1;
  double length_mm = 0;
  bool thread_change = false;        // a different colour from the step before
  std::optional<int> jump_from_pin;  // where this colour's thread last ended, when not here
};

struct ColorTotal {
  int attribute = 0;
  int value = 0;
  std::uint32_t rgb = 0;
  int chords = 0;
  int jumps = 0;
  double length_mm = 0;
};

struct WindingList {
  Length diameter;
  std::vector<WindingStep> steps;
  std::vector<ColorTotal> colors;  // in the order the colours are first wound
  int thread_changes = 0;
  int jumps = 0;
  double length_mm = 0;
  PinLoads pin_loads;  // the thread ends at each pin (the same in either order)
};

enum class WindingOrder {
  kWalk,     // as the screen draws: the colours in turn, later threads over earlier ones
  kByColor,  // one colour after another, each in its own walk order
};

WindingList BuildWindingList(const std::vector<WalkedChord>& chords, const ColorValues& colors,
                             Length diameter, WindingOrder order);

// The winding list made a chord at a time, in the order the chords are added (a page makes it a
// few passes at a time): BuildWindingList's list once every chord is added.
class WindingListBuilder {
 public:
  WindingListBuilder(const ColorValues& colors, Length diameter, std::size_t expected_chords);
  void Add(const WalkedChord& walked);
  const WindingList& list() const { return list_; }
  WindingList Take() { return std::move(list_); }

 private:
  ColorValues colors_;
  double radius_ = 0;
  WindingList list_;
  // By attribute: its place in list_.colors and the real pin its thread last ended at (none: -1).
  std::array<int, 16> color_index_{};
  std::array<int, 16> last_end_{};
  // A chord's length hangs on how many pins apart its ends are: each worked out once.
  std::array<double, kPins + 1> lengths_{};
  std::array<bool, kPins + 1> measured_{};
};

// "#RRGGBB".
std::string HexColor(std::uint32_t rgb);

// "805411.46 mm (805.41 m)": a whole thread in `unit` and in metres, or yards for inches.
std::string LongLength(double mm, LengthUnit unit);

// A length in `unit` with the fixed decimals that unit reads best in (mm 1, cm 2, m 3, in 2),
// without the unit's name.
std::string FixedLength(double mm, LengthUnit unit);

}  // namespace twl::exporter
