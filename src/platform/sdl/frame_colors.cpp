// Converting attributes to colours when a frame is shown, so a palette change costs nothing
// until then.
#include "platform/sdl/frame_colors.h"

#include <array>

#include "platform/ega_colors.h"

namespace twl {

void ConvertFrame(const Screen& screen, std::uint32_t* out, int pitch_bytes) {
  std::array<std::uint32_t, 16> colors{};
  for (std::size_t a = 0; a < colors.size(); ++a) {
    colors[a] = 0xFF000000u | EgaToRgb(screen.palette()[a]);
  }
  const std::uint8_t* attributes = screen.pixels().data();
  auto* row_bytes = reinterpret_cast<std::uint8_t*>(out);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(row_bytes + static_cast<std::ptrdiff_t>(y) * pitch_bytes);
    const std::uint8_t* source = attributes + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) row[x] = colors[source[x] & 15u];
  }
}

}  // namespace twl
