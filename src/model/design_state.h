// A design's numbers in the one shape every part of the program uses: the globals of the
// current design by their own names. The program state is one (it holds them as its own
// fields), a demonstration is one, the delete dialogue's preview is one, the chord walk reads
// one, and a design record converts to and from one (model/design_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace twl {

// The kinds of design, each held as its type code: the number a design file, a design code and
// the data table hold. A design's type can be any 16-bit code (a file can hold 1040); only these
// three are drawn.
enum class DesignKind : std::int16_t { kTriangle = 1010, kOneLine = 1020, kTwoLine = 1030 };

// The three drawn kinds, in menu order.
constexpr std::array<DesignKind, 3> kDrawnKinds = {DesignKind::kTriangle, DesignKind::kOneLine,
                                                   DesignKind::kTwoLine};

// The type code `kind` is held as.
constexpr std::int16_t TypeCodeOf(DesignKind kind) {
  return static_cast<std::int16_t>(kind);
}
// The kind a type code names, any code included (the designer reports one it does not draw).
constexpr DesignKind DesignKindOf(std::int16_t code) {
  return static_cast<DesignKind>(code);
}

// True for the three drawn kinds, the only ones a drawing knows.
constexpr bool IsDrawnKind(DesignKind kind) {
  for (const DesignKind drawn : kDrawnKinds) {
    if (kind == drawn) return true;
  }
  return false;
}
// `kind` when it is drawn; nothing for any other type code.
constexpr std::optional<DesignKind> DrawnKind(DesignKind kind) {
  if (IsDrawnKind(kind)) return kind;
  return std::nullopt;
}
// True when the number `type` (a record's type entry) is the code of a drawn kind.
constexpr bool IsDesignType(double type) {
  for (const DesignKind drawn : kDrawnKinds) {
    if (type == TypeCodeOf(drawn)) return true;
  }
  return false;
}

// The positions of the colour list, 1..16.
constexpr int kColorPositions = 16;

struct DesignState {
  DesignKind DesignType = DesignKind::kTriangle;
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
