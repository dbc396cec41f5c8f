// The chords of triangle designs on the pin circle, computed here the way the designer does
// (628 pins on an ellipse, chords P -> Q -> R -> S per colour), so that the line benchmarks
// draw what a real design draws.
#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace twl::bench {

struct Point {
  int x = 0;
  int y = 0;
};

struct Chord {
  Point from;
  Point to;
  int attribute = 0;
};

constexpr int kPins = 628;

// Pin p (1..628) of the circle: pin 1 at the top, clockwise, 0.010003662 radians apart.
inline std::array<Point, kPins + 1> PinCircle() {
  std::array<Point, kPins + 1> pins{};
  float acc = 0;
  const float quarter = 1.5708f;
  for (int p = 1; p <= kPins; ++p) {
    const float a = acc / 100;
    const float b = a - quarter;
    acc = static_cast<float>(acc + 1.0003662);
    const float sa = std::sin(a);
    const float sb = std::sin(b);
    pins[static_cast<std::size_t>(p)] = {static_cast<int>(std::floor(236.52172 * sa)) + 320,
                                         static_cast<int>(std::floor(171.0 * sb)) + 175};
  }
  return pins;
}

struct TriangleDesign {
  int line_length1 = 0;
  int line_length2 = 0;
  int rotation_index = 0;
  int passes = 0;
  std::vector<int> colors;
};

// Demonstration 1: long chords (120, 120), index 4, 196 passes of 4 colours: 2352 lines.
inline const TriangleDesign kClassicPattern{120, 120, 4, 196, {6, 8, 12, 8}};
// Demonstration 3: short chords (10, 50), index 12, 1308 passes of 4 colours: 15696 lines.
inline const TriangleDesign kMovingRope{10, 50, 12, 1308, {13, 5, 8, 8}};

inline std::vector<Chord> TriangleChords(const TriangleDesign& design) {
  const auto pins = PinCircle();
  const auto wrap = [](int pin) { return pin > kPins ? pin - kPins : pin; };
  std::vector<Chord> chords;
  int p = 1;
  for (int pass = 0; pass < design.passes; ++pass) {
    for (int color : design.colors) {
      const int q = wrap(p + design.line_length1);
      const int r = wrap(q + design.line_length2);
      const int s = wrap(p + design.rotation_index);
      chords.push_back(
          {pins[static_cast<std::size_t>(p)], pins[static_cast<std::size_t>(q)], color});
      chords.push_back(
          {pins[static_cast<std::size_t>(q)], pins[static_cast<std::size_t>(r)], color});
      chords.push_back(
          {pins[static_cast<std::size_t>(r)], pins[static_cast<std::size_t>(s)], color});
      p = s;
    }
  }
  return chords;
}

}  // namespace twl::bench
