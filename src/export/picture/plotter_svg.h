// The picture for a pen plotter: an SVG in millimetres with one Inkscape layer a colour, in the
// order the colours are first wound, each colour's chords one path in drawing order (a line a
// chord, the pen lifted only where a chord does not start where the colour's last one ended),
// stroked in the colour at the thread's width, on no background.
#pragma once

#include <string>
#include <vector>

#include "export/design/walked_chords.h"
#include "export/picture/picture_layout.h"
#include "numbers/result.h"

namespace twl::exporter {

Result<std::string> PlotterSvg(const std::vector<WalkedChord>& chords,
                               const PictureOptions& options);

}  // namespace twl::exporter
