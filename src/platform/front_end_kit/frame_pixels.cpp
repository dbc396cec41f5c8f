// Attributes to pixels through a table of every pair of attributes.
#include "platform/front_end_kit/frame_pixels.h"

#include <cstring>

#include "platform/machine/ega_colors.h"

namespace twl {

std::array<std::uint32_t, 16> PalettePixels(const Screen::Palette& palette, PixelOrder order) {
  std::array<std::uint32_t, 16> pixels{};
  for (std::size_t a = 0; a < pixels.size(); ++a) {
    const std::uint32_t rgb = EgaToRgb(palette[a]);
    pixels[a] =
        0xFF000000u | (order == PixelOrder::kArgb
                           ? rgb
                           : ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
  }
  return pixels;
}

void AttributesToPixels(const std::uint8_t* attributes, int width, int height,
                        const Screen::Palette& palette, PixelOrder order, std::uint32_t* out,
                        std::ptrdiff_t pitch_bytes) {
  const std::array<std::uint32_t, 16> colors = PalettePixels(palette, order);
  // Two neighbouring pixels are looked up at once in a table of every pair of attributes, which
  // halves the lookups of a frame: a palette change is shown by converting the whole frame.
  std::array<std::array<std::uint32_t, 2>, 256> pairs{};
  for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
    pairs[pair] = {colors[pair & 15u], colors[pair >> 4]};
  }
  const int even_width = width & ~1;
  auto* row_bytes = reinterpret_cast<std::uint8_t*>(out);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(row_bytes + y * pitch_bytes);
    const std::uint8_t* source = attributes + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < even_width; x += 2) {
      const std::size_t pair = (source[x] & 15u) | ((source[x + 1] & 15u) << 4);
      std::memcpy(&row[x], pairs[pair].data(), sizeof(std::uint32_t) * 2);
    }
    if (even_width != width) row[even_width] = colors[source[even_width] & 15u];
  }
}

void ScreenPixels(const Screen& screen, PixelOrder order, std::uint32_t* out,
                  std::ptrdiff_t pitch_bytes) {
  AttributesToPixels(screen.pixels().data(), kScreenWidth, kScreenHeight, screen.palette(), order,
                     out, pitch_bytes);
}

std::vector<std::uint32_t> ScreenPixels(const Screen& screen) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  ScreenPixels(screen, PixelOrder::kArgb, pixels.data(), kScreenWidth * 4);
  return pixels;
}

}  // namespace twl
