// What a picture file says about itself: its resolution, so that a print dialogue prints a PNG
// at its size (a pHYs chunk), and a title and a description of the design (PNG text chunks,
// SVG title and desc elements; PDF takes them through cairo as its title and subject).
#pragma once

#include <string>
#include <string_view>

namespace twl::exporter {

struct FileMetadata {
  std::string title;        // "TWL design CLASSIC1.T^W (T-120-120-5-4-68C8)"
  std::string description;  // the design's numbers and the circle's diameter
};

// `png` with a pHYs chunk of `dpi` and tEXt chunks Title, Description and Software put right
// after its IHDR chunk; `png` as it is when it does not start with a PNG signature and IHDR.
std::string AddPngMetadata(std::string_view png, double dpi, const FileMetadata& metadata);

// `svg` with <title> and <desc> as the first children of its root element.
std::string AddSvgMetadata(std::string_view svg, const FileMetadata& metadata);

}  // namespace twl::exporter
