// The picture as an SVG file written without cairo (the web page's), from the same drawing as
// twl-export's: the sheet, the pins when shown and the threads as strokes, in millimetres, with
// the design's title and words.
#pragma once

#include <string>
#include <vector>

#include "export/design/walked_chords.h"
#include "export/picture/picture_layout.h"
#include "numbers/result.h"

namespace twl::exporter {

// The SVG file of `chords` as `options` lay them out; a failure that says why when the sizes
// are impossible.
Result<std::string> PictureSvg(const std::vector<WalkedChord>& chords,
                               const PictureOptions& options);

}  // namespace twl::exporter
