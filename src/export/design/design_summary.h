// A design told in words and as its short code, for the lists, the player and the pictures'
// metadata.
#pragma once

#include <string>

#include "model/chord_walk.h"

namespace twl::exporter {

// The short code of the design ("T-120-120-5-4-68C8"), or "" when it has none (a colour count
// outside 1..16 or an attribute outside 0..15).
std::string DesignCodeOf(const WindingDesign& design);

// "triangles, chord lengths 120 and 120, 5 rotations, rotational index 4, colours 6 8 12 8".
std::string DescribeDesign(const WindingDesign& design);

// How the design is named in a list, a player and a picture: its name, and a line with its code and
// its numbers.
struct DesignTitle {
  std::string name;
  std::string code;         // "" when it has none
  std::string description;  // "triangles, chord lengths 120 and 120, ..."
};

}  // namespace twl::exporter
