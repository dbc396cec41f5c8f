// A name for each of the 64 EGA colour values, so that a maker can ask for the thread by name:
// the 16 of the standard palette by their usual names, the others by the colour they show.
#pragma once

#include <string_view>

namespace twl::exporter {

// The name of EGA colour value `value` (0..63, taken modulo 64): "brown", "light cyan", ...
std::string_view ColorName(int value);

}  // namespace twl::exporter
