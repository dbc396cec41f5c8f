// A design's numbers in the one shape every part of the program uses: the globals of the
// current design by their own names. The program state is one (it holds them as its own
// fields), a demonstration is one, the delete dialogue's preview is one, the chord walk reads
// one, and a design record converts to and from one (model/design_record.h).
#pragma once

#include <array>
#include <cstdint>

namespace twl {

// Design type codes.
constexpr std::int16_t kTriangleDesign = 1010;
constexpr std::int16_t kOneLineDesign = 1020;
constexpr std::int16_t kTwoLineDesign = 1030;

// True for the three design type codes, the only ones a drawing knows.
constexpr bool IsDesignType(double type) {
  return type == kTriangleDesign || type == kOneLineDesign || type == kTwoLineDesign;
}

// The positions of the colour list, 1..16.
constexpr int kColorPositions = 16;

struct DesignState {
  std::int16_t DesignType = kTriangleDesign;
  std::int16_t LineLength1 = 0;
  std::int16_t LineLength2 = 0;
  float Rotations = 0;
  std::int16_t RotationIndex = 0;
  std::int16_t ColorCount = 0;
  // Attributes at positions 1..16; position 0 is not used.
  std::array<std::int16_t, kColorPositions + 1> ColorList{};

  bool operator==(const DesignState&) const = default;
};

}  // namespace twl
