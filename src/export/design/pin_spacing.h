// How far apart the nails of a board stand: the closest neighbours among the pins it carries
// (every pin, or only the pins a design winds round), and the diameter that parts them enough.
#pragma once

#include <vector>

#include "export/design/lengths.h"

namespace twl::exporter {

// The room a thread needs beside a nail, added to --nail-diameter for the spacing a board needs.
constexpr double kThreadRoomMm = 1;

// The fewest pin gaps between two neighbouring pins of `pins` (pin numbers, in order, 1..628);
// every pin when `pins` is empty. A board of one pin has no neighbour: the whole circle.
int ClosestGap(const std::vector<int>& pins);

// The same for a mark a pin, pin p at [p - 1] (empty: every pin).
int ClosestGap(const std::vector<bool>& pins);

// The distance between pins `gap` pin gaps apart on a circle of `diameter_mm`, and the diameter
// that puts them `spacing_mm` apart.
double GapSpacing(double diameter_mm, int gap);
double DiameterForGap(double spacing_mm, int gap);

// `mm` rounded up to the next step the unit is said in (1 mm, 0.1 in, 0.01 yd), so that a
// diameter named as enough really is.
double RoundedUp(double mm, LengthUnit unit);

}  // namespace twl::exporter
