// The design at a physical size: its chords as threads of a given width between the pins of the
// true circle (628 pins equally spaced, pin 1 at the top, clockwise), in the palette's colours,
// as PNG at a given resolution or as SVG or PDF.
#pragma once

#include <string>
#include <vector>

#include "export/design/walked_chords.h"
#include "export/output/output_file.h"
#include "export/picture/picture_layout.h"
#include "numbers/result.h"

namespace twl::exporter {

// Draws `chords` in walk order (a later thread lies over an earlier one) and writes the file.
Done WritePicture(const std::vector<WalkedChord>& chords, const PictureOptions& options,
                  PictureFormat format, const OutputTarget& output);

}  // namespace twl::exporter
