// What a picture file says about itself: its resolution, so that a print dialogue prints a PNG
// at its size (a pHYs chunk), and a title and a description of the design (PNG text chunks,
// SVG title and desc elements; PDF takes them through cairo as its title and subject).
#pragma once

#include <string>
#include <string_view>

#include "platform/machine/png_writer.h"

namespace twl::exporter {

struct FileMetadata {
  std::string title;        // "TWL design CLASSIC1.T^W (T-120-120-5-4-68C8)"
  std::string description;  // the design's numbers and the circle's diameter
};

// What a PNG says about itself: a pHYs chunk of `dpi` and the text entries Title, Description
// and Software.
PngMetadata PngMetadataOf(double dpi, const FileMetadata& metadata);

// `svg` with <title> and <desc> as the first children of its root element.
std::string AddSvgMetadata(std::string_view svg, const FileMetadata& metadata);

}  // namespace twl::exporter
