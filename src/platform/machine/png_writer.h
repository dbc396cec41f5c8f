// Pictures as PNG files (libpng): the one encoder of snapshots, screen prints and the export's
// PNG pictures, with the resolution and words a file may carry about itself.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace twl {

// Rows of 32-bit pixels 0xXXRRGGBB (PixelOrder::kArgb, the top byte unused), `pitch_bytes`
// apart.
struct PngPixels {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t pitch_bytes = 0;
};

// Rows of `width` pixels, one right after the other.
inline PngPixels PackedRows(const std::vector<std::uint32_t>& pixels, int width) {
  return {pixels.data(), width, width > 0 ? static_cast<int>(pixels.size()) / width : 0,
          static_cast<std::ptrdiff_t>(width) * 4};
}

// One text entry (a tEXt chunk): keyword and text.
struct PngText {
  std::string keyword;
  std::string text;
};

// A tEXt chunk holds Latin-1 without NUL; the words given are UTF-8, so every byte beyond
// printable ASCII becomes "?".
inline std::string PngTextOf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte >= 0x20 && byte < 0x7F) ? c : '?';
  }
  return out;
}

// The pHYs chunk's pixels a metre for a resolution of `dots_per_inch`.
inline long PngPixelsPerMetre(double dots_per_inch) {
  return std::lround(dots_per_inch / 0.0254);
}

// What a file says about itself besides its pixels.
struct PngMetadata {
  double dots_per_inch = 0;    // a pHYs chunk of this resolution when above 0
  std::vector<PngText> texts;  // each a tEXt chunk; bytes beyond printable ASCII become "?"
};

// Where the encoded bytes go: false when they could not be taken.
using PngSink = std::function<bool(const std::uint8_t* data, std::size_t length)>;

// Encodes `image` with `metadata` as RGB rows into `sink`; false when the sink refused bytes.
bool EncodePng(const PngPixels& image, const PngMetadata& metadata, const PngSink& sink);

// Writes `image` with `metadata` as the PNG file `path`; false when the file cannot be written.
bool WritePngFile(const std::string& path, const PngPixels& image,
                  const PngMetadata& metadata = {});

}  // namespace twl
