// Converting attributes to colours when a frame is shown, so a palette change costs nothing
// until then.
#include "platform/sdl/frame_colors.h"

#include <array>
#include <cstring>

#include "platform/ega_colors.h"

namespace twl {

void ConvertFrame(const Screen& screen, std::uint32_t* out, int pitch_bytes) {
  std::array<std::uint32_t, 16> colors{};
  for (std::size_t a = 0; a < colors.size(); ++a) {
    colors[a] = 0xFF000000u | EgaToRgb(screen.palette()[a]);
  }
  // Two neighbouring pixels are looked up at once in a table of every pair of attributes,
  // which halves the lookups of the frame (a row is an even number of pixels).
  std::array<std::array<std::uint32_t, 2>, 256> pairs{};
  for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
    pairs[pair] = {colors[pair & 15u], colors[pair >> 4]};
  }
  const std::uint8_t* attributes = screen.pixels().data();
  auto* row_bytes = reinterpret_cast<std::uint8_t*>(out);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(row_bytes + static_cast<std::ptrdiff_t>(y) * pitch_bytes);
    const std::uint8_t* source = attributes + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; x += 2) {
      const std::size_t pair = (source[x] & 15u) | ((source[x + 1] & 15u) << 4);
      std::memcpy(&row[x], pairs[pair].data(), sizeof(std::uint32_t) * 2);
    }
  }
}

}  // namespace twl
