// The picture as an SVG file written without cairo (the web page's), from the same drawing as
// twl-export's: the sheet, the pins when shown and the threads as strokes, in millimetres, with
// the design's title and words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/walked_chords.h"
#include "export/picture/picture_layout.h"

namespace twl::exporter {

// The SVG file of `chords` as `options` lay them out; nothing, with `error`, when the sizes are
// impossible.
std::optional<std::string> PictureSvg(const std::vector<WalkedChord>& chords,
                                      const PictureOptions& options, std::string& error);

}  // namespace twl::exporter
