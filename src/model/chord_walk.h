// The chord walk of a design: how many passes its numbers give and, pass by pass, the chords
// (start pin, end pin, attribute) that wind its colours around the 628 pins. Pure: no screen, no
// keyboard, no program state, so the drawing screens, a picture export and a winding list all
// read the same stream.
//
// The walk keeps the machine's number rules: pin sums are 16-bit checked (code 6), the pass count
// is worked out in extended precision and rounded half to even (code 11 for a zero divisor, code
// 6 when it does not fit 16 bits), and a pin or colour position outside the tables that the
// drawing reads fails with code 9 at exactly the chord where that read happens.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/design_state.h"
#include "model/pin_table.h"
#include "platform/failure.h"
#include "platform/numbers.h"

namespace twl {

// The three ways of winding: triangles, single chained chords, pairs of chained chords.
enum class WindingMode { kTriangle, kOneLine, kTwoLine };

// The mode of a design type code (1010, 1020, 1030); nothing for any other code.
std::optional<WindingMode> WindingModeOf(int design_type);
// The design type code of a mode.
std::int16_t DesignTypeOf(WindingMode mode);

// A design as its walk reads it: the design's numbers (the walk reads the chord lengths, the
// rotations, the rotational index of a triangle design, the colour count and list) with the
// type it is wound as. The type is held once, in DesignType: the mode is read from it.
struct WindingDesign : DesignState {
  // The mode DesignType names; a type no drawing knows fails with kNotADesignFile.
  WindingMode mode() const;
  // Winds the design in `mode` from now on: DesignType becomes the mode's type code.
  void SetMode(WindingMode mode) { DesignType = DesignTypeOf(mode); }
};

// The walk of `design` in `mode`, the drawing's own whatever `design` names as its type: the
// winding's DesignType is the mode's.
inline WindingDesign WindingOf(const DesignState& design, WindingMode mode) {
  WindingDesign winding{design};
  winding.SetMode(mode);
  return winding;
}

// One chord: from `start_pin` to `end_pin` in `attribute`. Pins are 1..628 for designs typed in;
// a design from a file can also reach pins 0 and 629, which stand at the point (0, 0).
struct Chord {
  std::int16_t start_pin = 1;
  std::int16_t end_pin = 1;
  std::int16_t attribute = 0;
  bool operator==(const Chord&) const = default;
};

// The pin numbers a pin table holds (0..629); a pin outside them fails with code 9.
constexpr int kLowestPin = 0;
constexpr int kHighestPin = kPinCount + 1;

// The pass count of `design` (kNotADesignFile for a type no drawing knows, before anything
// else): 628 / D x rotations, rounded half to even, where D is
// colour count x rotational index (triangle), the colour count (one line) or twice it (two
// line), each product exact. Code 11 when D is 0, code 6 when the count does not fit 16 bits.
std::int16_t PassCount(const WindingDesign& design);

// Walks a design pass by pass from pin 1. A pass lays, for each colour position 1..colour count
// in turn, three chords (triangle: P -> P+L1 -> +L2 -> P+index, the next start), one chord
// (one line: P -> P+L1) or two chords (two line: P -> P+L1 -> +L2); the next colour and the next
// pass start where the last chord ended. Every sum wraps once: above 628 it loses 628.
class ChordWalk {
 public:
  // Works out the pass count first (codes 11 and 6, before any chord).
  explicit ChordWalk(const WindingDesign& design)
      : design_(design), pass_count_(twl::PassCount(design)), mode_(design.mode()) {}

  std::int16_t PassCount() const { return pass_count_; }

  // Lays the chords of the next pass, calling `on_chord(const Chord&)` for each in order. A
  // colour position beyond 16 or an end pin outside 0..629 fails with code 9, and a pin sum
  // outside 16 bits with code 6, once every chord before it has been handed on.
  template <typename OnChord>
  void WalkPass(OnChord&& on_chord) {
    for (int position = 1; position <= design_.ColorCount; ++position) {
      const std::int16_t attribute = At(design_.ColorList, position);
      switch (mode_) {
        case WindingMode::kTriangle: {
          const std::int16_t start = pin_;
          Lay(design_.LineLength1, attribute, on_chord);
          Lay(design_.LineLength2, attribute, on_chord);
          // The third chord closes the figure at the next start pin, index pins on from P.
          const Chord closing{pin_, Advance(start, design_.RotationIndex), attribute};
          pin_ = closing.end_pin;
          on_chord(closing);
          break;
        }
        case WindingMode::kOneLine:
          Lay(design_.LineLength1, attribute, on_chord);
          break;
        case WindingMode::kTwoLine:
          Lay(design_.LineLength1, attribute, on_chord);
          Lay(design_.LineLength2, attribute, on_chord);
          break;
      }
    }
  }

  // The chords of the next pass, as a list.
  std::vector<Chord> NextPass() {
    std::vector<Chord> chords;
    WalkPass([&chords](const Chord& chord) { chords.push_back(chord); });
    return chords;
  }

  // The pin the next chord starts from.
  std::int16_t pin() const { return pin_; }

 private:
  // `pin` + `length`, less 628 once when the sum passes 628, checked against the pin table.
  static std::int16_t Advance(std::int16_t pin, std::int16_t length) {
    std::int16_t next = CheckedAdd(pin, length);
    if (next > kPinCount) next = static_cast<std::int16_t>(next - kPinCount);
    if (next < kLowestPin || next > kHighestPin) throw Failure{9};
    return next;
  }

  template <typename OnChord>
  void Lay(std::int16_t length, std::int16_t attribute, OnChord& on_chord) {
    const Chord chord{pin_, Advance(pin_, length), attribute};
    pin_ = chord.end_pin;
    on_chord(chord);
  }

  WindingDesign design_;
  std::int16_t pass_count_ = 0;
  WindingMode mode_;
  std::int16_t pin_ = 1;
};

}  // namespace twl
