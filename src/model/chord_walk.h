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
#include "numbers/numbers.h"

namespace twl {

// A design as its walk reads it: the design's numbers (the walk reads the chord lengths, the
// rotations, the rotational index of a triangle design, the colour count and list) with the
// type it is wound as. The type is held once, in DesignType: the mode is read from it.
struct WindingDesign : DesignState {
  // The mode DesignType names; a type no drawing knows fails with kNotADesignFile.
  Outcome<DesignKind> mode() const;
  // Winds the design in `mode` from now on: DesignType becomes it.
  void SetMode(DesignKind mode) { DesignType = mode; }
};

// The walk of `design` in `mode`, the drawing's own whatever `design` names as its type: the
// winding's DesignType is the mode's.
inline WindingDesign WindingOf(const DesignState& design, DesignKind mode) {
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
Outcome<std::int16_t> PassCount(const WindingDesign& design);

// Walks a design pass by pass from pin 1. A pass lays, for each colour position 1..colour count
// in turn, three chords (triangle: P -> P+L1 -> +L2 -> P+index, the next start), one chord
// (one line: P -> P+L1) or two chords (two line: P -> P+L1 -> +L2); the next colour and the next
// pass start where the last chord ended. Every sum wraps once: above 628 it loses 628.
class ChordWalk {
 public:
  // The walk of `design`, its pass count worked out first (codes 54, 11 and 6, before any chord).
  static Outcome<ChordWalk> Of(const WindingDesign& design) {
    const Outcome<DesignKind> mode = design.mode();
    if (!mode) return mode.stop();
    const Outcome<std::int16_t> passes = twl::PassCount(design);
    if (!passes) return passes.stop();
    return ChordWalk(design, *passes, *mode);
  }

  std::int16_t PassCount() const { return pass_count_; }

  // Lays the chords of the next pass, calling `on_chord(const Chord&)` for each in order. A
  // colour position beyond 16 or an end pin outside 0..629 fails with code 9, and a pin sum
  // outside 16 bits with code 6, once every chord before it has been handed on.
  template <typename OnChord>
  Status WalkPass(OnChord&& on_chord) {
    // The colour positions read are 1..colour count: checked once for the pass.
    const int last_position = design_.ColorCount;
    const bool positions_fit = last_position < static_cast<int>(design_.ColorList.size());
    for (int position = 1; position <= last_position; ++position) {
      if (!positions_fit && !InBounds(design_.ColorList, position)) {
        return Fail(ErrorCode::kSubscript);
      }
      const std::int16_t attribute = design_.ColorList[static_cast<std::size_t>(position)];
      switch (mode_) {
        case DesignKind::kTriangle: {
          const std::int16_t start = pin_;
          if (!Lay(design_.LineLength1, attribute, on_chord)) return failure_;
          if (!Lay(design_.LineLength2, attribute, on_chord)) return failure_;
          // The third chord closes the figure at the next start pin, index pins on from P.
          const std::int16_t from = pin_;
          if (!Advance(start, design_.RotationIndex, pin_)) return failure_;
          on_chord(Chord{from, pin_, attribute});
          break;
        }
        case DesignKind::kOneLine:
          if (!Lay(design_.LineLength1, attribute, on_chord)) return failure_;
          break;
        case DesignKind::kTwoLine:
          if (!Lay(design_.LineLength1, attribute, on_chord)) return failure_;
          if (!Lay(design_.LineLength2, attribute, on_chord)) return failure_;
          break;
      }
    }
    return {};
  }

  // True when no pass can fail: the walk stands on the circle's pins 1..628, each step it adds
  // (the lengths, and the index of a triangle) is 1..628 pins, so every sum, less 628 once when
  // it passes 628, is a pin again, and the colour positions read lie in the list. A false
  // answer says only that a pass may fail.
  bool StaysOnThePins() const {
    const auto step = [](int length) { return length >= 1 && length <= kPinCount; };
    const bool steps = step(design_.LineLength1) &&
                       (mode_ == DesignKind::kOneLine || step(design_.LineLength2)) &&
                       (mode_ != DesignKind::kTriangle || step(design_.RotationIndex));
    return steps && pin_ >= 1 && pin_ <= kPinCount &&
           design_.ColorCount < static_cast<int>(design_.ColorList.size());
  }

  // The chords of the next pass, as a list; a failure part way through gives its stop.
  Outcome<std::vector<Chord>> NextPass() {
    std::vector<Chord> chords;
    const Status walked = WalkPass([&chords](const Chord& chord) { chords.push_back(chord); });
    if (!walked) return walked.stop();
    return chords;
  }

  // The pin the next chord starts from.
  std::int16_t pin() const { return pin_; }

 private:
  ChordWalk(const WindingDesign& design, std::int16_t pass_count, DesignKind mode)
      : design_(design), pass_count_(pass_count), mode_(mode) {}

  // `pin` + `length`, less 628 once when the sum passes 628, checked against the pin table,
  // into `next`. False (the failure kept in failure_) when the sum leaves 16 bits or the pins.
  bool Advance(std::int16_t pin, std::int16_t length, std::int16_t& next) {
    int sum = pin + length;  // two 16-bit numbers: no overflow in an int
    if (sum < -32768 || sum > 32767) {
      failure_ = Fail(ErrorCode::kOverflow);
      return false;
    }
    if (sum > kPinCount) sum -= kPinCount;
    if (sum < kLowestPin || sum > kHighestPin) {
      failure_ = Fail(ErrorCode::kSubscript);
      return false;
    }
    next = static_cast<std::int16_t>(sum);
    return true;
  }

  template <typename OnChord>
  bool Lay(std::int16_t length, std::int16_t attribute, OnChord& on_chord) {
    const std::int16_t start = pin_;
    if (!Advance(start, length, pin_)) return false;
    on_chord(Chord{start, pin_, attribute});
    return true;
  }

  WindingDesign design_;
  std::int16_t pass_count_ = 0;
  DesignKind mode_;
  std::int16_t pin_ = 1;
  Stop failure_ = Fail(ErrorCode::kSubscript);
};

}  // namespace twl
