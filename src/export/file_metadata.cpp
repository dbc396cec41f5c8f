// Putting the resolution and the design's words into PNG and SVG files.
#include "export/file_metadata.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>

namespace twl::exporter {

namespace {

// Splices resolution, title and description into a finished PNG or SVG held in memory, without
// decoding the picture. PNG data gets framed chunks behind its header, SVG text gets escaped
// elements behind its root's opening tag. Input without the expected start comes back as an
// unchanged copy.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;  // signature, length, type, data, CRC

void PutUint32(std::string& out, std::uint32_t value) {
  // PNG numbers are big-endian, so the highest byte goes first: 300 becomes 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// One chunk: its length, type, data and the CRC of type and data.
std::string Chunk(std::string_view type, std::string_view data) {
  std::string chunk;
  // The length counts the data alone, while the CRC below also covers the type.
  PutUint32(chunk, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body += data;
  chunk += body;
  PutUint32(chunk, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                    static_cast<uInt>(body.size()))));
  return chunk;
}

// A tEXt chunk's text is Latin-1 without NUL: other bytes become "?".
std::string TextChunk(std::string_view keyword, std::string_view text) {
  std::string data(keyword);
  // The NUL ends the keyword, so the keyword itself must not hold one.
  data += '\0';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only printable ASCII passes: a line break becomes one "?", a two-byte UTF-8 letter two.
    data += (byte >= 0x20 && byte < 0x7F) ? c : '?';
  }
  return Chunk("tEXt", data);
}

std::string XmlText(std::string_view text) {
  std::string xml;
  for (const char c : text) {
    switch (c) {
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '&':
        xml += "&amp;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        xml += c;
    }
  }
  return xml;
}

}  // namespace

std::string AddPngMetadata(std::string_view png, double dpi, const FileMetadata& metadata) {
  if (png.size() < kIhdrEnd || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") {
    return std::string(png);
  }
  std::string physical;
  // Dots per inch become dots per metre: 300 / 0.0254 rounds to 11811.
  const auto per_metre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
  PutUint32(physical, per_metre);
  PutUint32(physical, per_metre);
  physical += '\x01';  // the unit is the metre
  // IHDR must stay the first chunk and pHYs must precede the image data.
  std::string out(png.substr(0, kIhdrEnd));
  out += Chunk("pHYs", physical);
  out += TextChunk("Title", metadata.title);
  out += TextChunk("Description", metadata.description);
  out += TextChunk("Software", "twl-export");
  out += png.substr(kIhdrEnd);
  return out;
}

std::string AddSvgMetadata(std::string_view svg, const FileMetadata& metadata) {
  const std::size_t root = svg.find("<svg");
  // A missing root is carried on as npos, so one test covers both searches.
  const std::size_t open_end = root == std::string_view::npos ? root : svg.find('>', root);
  if (open_end == std::string_view::npos) return std::string(svg);
  std::string out(svg.substr(0, open_end + 1));
  out += "\n<title>" + XmlText(metadata.title) + "</title>\n<desc>" +
         XmlText(metadata.description) + "</desc>";
  out += svg.substr(open_end + 1);
  return out;
}

}  // namespace twl::exporter
