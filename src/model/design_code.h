// The short code of a design: its numbers as one line of text that can travel in a message or
// a web address, such as "T-121-0-5-1-9ABCDEF":
//   <T|O|W>-<LineLength1>-<LineLength2>-<Rotations>-<RotationIndex>-<colours>
// T, O and W are the design types 1010 (triangles), 1020 (one line) and 1030 (two lines). The
// numbers are plain decimal, each with a leading "-" when negative; only the rotations may have
// a fraction (with "."). The colours are one hexadecimal digit per colour-list position, in
// order, their count the colour count (1..16). The code uses letters, digits, "-" and "." only,
// so it stands in an address as it is.
#pragma once

#include <string>
#include <string_view>

#include "model/design_record.h"
#include "numbers/result.h"

namespace twl {

// The code of `record` as the designer loads it (whole numbers rounded, halves to even).
// A failure saying why when the record has no code: a type other than 1010, 1020
// and 1030, a colour count outside 1..16, a whole number outside -32768..32767, an attribute
// outside 0..15, or rotations that are not a finite number.
Result<std::string> EncodeDesignCode(const DesignNumbers& record);

// The record a code stands for: entries 1..6 and the colour positions it names; the positions
// beyond the colour count are 0. Blanks round the code are passed over, letters may be of
// either case. A failure saying what is wrong for any other text.
Result<DesignNumbers> DecodeDesignCode(std::string_view code);

// True when `text` is meant as a code (a type letter and a "-"), so that an error about it
// should speak of the code rather than of a missing file.
bool LooksLikeDesignCode(std::string_view text);

}  // namespace twl
