// The names of the EGA colours.
#include "export/design/color_names.h"

#include <array>

namespace twl::exporter {

namespace {

// Value v shows red, green and blue at 0, 1/3, 2/3 or full (bits 2, 1, 0 two thirds; bits
// 5, 4, 3 one third).
constexpr std::array<std::string_view, 64> kNames = {
    "black",      "blue",           "green",         "cyan",         // 0-3
    "red",        "magenta",        "olive",         "light grey",   // 4-7
    "navy",       "bright blue",    "emerald",       "azure",        // 8-11
    "crimson",    "violet",         "khaki",         "lavender",     // 12-15
    "dark green", "cobalt blue",    "bright green",  "aquamarine",   // 16-19
    "brown",      "mauve",          "lime",          "pale green",   // 20-23
    "dark teal",  "royal blue",     "spring green",  "bright cyan",  // 24-27
    "dusky red",  "amethyst",       "yellow green",  "pale cyan",    // 28-31
    "maroon",     "indigo",         "leaf green",    "dusky cyan",   // 32-35
    "bright red", "deep pink",      "orange",        "pink",         // 36-39
    "plum",       "ultramarine",    "grass green",   "sky blue",     // 40-43
    "raspberry",  "bright magenta", "apricot",       "orchid pink",  // 44-47
    "dark olive", "slate blue",     "chartreuse",    "mint green",   // 48-51
    "red orange", "hot pink",       "bright yellow", "cream",        // 52-55
    "dark grey",  "light blue",     "light green",   "light cyan",   // 56-59
    "light red",  "light magenta",  "yellow",        "white",        // 60-63
};

}  // namespace

// The result views a string literal, so it stays valid for the whole run and the caller has
// nothing to free or copy. The table is indexed by the value itself, so the order of its entries
// is the mapping: 20 gives "brown" because that name stands at index 20.
std::string_view ColorName(int value) {
  // In C++ the remainder of a negative number is zero or negative, so a single % 64 could index
  // before the table. Adding 64 and reducing again brings each int into 0..63: -1 becomes 63
  // ("white"), 70 becomes 6 ("olive").
  return kNames[static_cast<std::size_t>(((value % 64) + 64) % 64)];
}

}  // namespace twl::exporter
