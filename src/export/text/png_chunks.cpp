// PNG chunks: a big-endian length, the type, the data and a CRC-32 of type and data.
#include "export/text/png_chunks.h"

#include <cstdint>

namespace twl::exporter {

namespace {

// Builds the metadata chunks of a PNG as bytes: the resolution if one is given, then one chunk for
// each text. Each chunk's data is put together first, then framed with its length and checksum.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    // The bracket is all ones when the lowest bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

void PutWord(std::string& out, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((word >> shift) & 0xFF);
}

void PutChunk(std::string& out, const std::string& type, const std::string& data) {
  // The length counts the data alone, without the four letters of the type.
  PutWord(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = type + data;
  out += body;
  PutWord(out, Crc32(body));
}

}  // namespace

std::string PngMetadataChunks(const PngMetadata& metadata) {
  std::string out;
  if (metadata.dots_per_inch > 0) {
    const auto per_metre = static_cast<std::uint32_t>(PngPixelsPerMetre(metadata.dots_per_inch));
    std::string data;
    PutWord(data, per_metre);
    PutWord(data, per_metre);
    data += '\x01';  // the unit is the metre
    PutChunk(out, "pHYs", data);
  }
  for (const PngText& entry : metadata.texts) {
    // A zero byte parts the keyword from its text.
    PutChunk(out, "tEXt", entry.keyword + '\0' + PngTextOf(entry.text));
  }
  return out;
}

}  // namespace twl::exporter
