// The chunks a PNG carries about itself (its resolution, pHYs; its words, tEXt) as bytes, made
// by the same rules as the platform's encoder, for a PNG whose pixels another encoder wrote: the
// web page's pictures are encoded by the browser and take these after their header.
#pragma once

#include <string>

#include "platform/machine/png_writer.h"

namespace twl::exporter {

// The pHYs chunk (when `metadata.dots_per_inch` is above 0), then a tEXt chunk for each entry,
// each with its length and CRC, ready to stand after a PNG's IHDR chunk.
std::string PngMetadataChunks(const PngMetadata& metadata);

// Where a PNG's IHDR chunk ends: the 8 bytes of the signature and its 25 bytes.
constexpr int kPngHeaderEnd = 33;

}  // namespace twl::exporter
