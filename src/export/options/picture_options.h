// What the command line (or the page's tools, which speak it) asks of a picture: the palette's
// colours, and the picture's options with its title and words, written once for both.
#pragma once

#include "export/design/design_summary.h"
#include "export/options/export_options.h"
#include "export/picture/picture_layout.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

// The colour value of each attribute in palette `palette` (1 to 3).
ColorValues PaletteColors(int palette);

// The picture `options` asks for, of the design `title` names.
PictureOptions PictureOptionsOf(const ExportOptions& options, const DesignTitle& title);

}  // namespace twl::exporter
