// Attributes through a palette into pixels, in the two orders the front ends and files take.
#include "platform/front_end_kit/frame_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace twl {
namespace {

TEST(FramePixelsTest, EachOrderHoldsTheColorInItsBytes) {
  Screen::Palette palette{};
  palette[1] = 4;   // red 0xAA0000
  palette[2] = 62;  // yellow 0xFFFF55
  palette[3] = 9;   // bright blue 0x0000FF
  // Three pixels a row (an odd width: the last pixel has no neighbour to pair with), two rows,
  // rows padded to four pixels; attributes beyond 15 count by their low four bits.
  const std::uint8_t attributes[] = {1, 2, 3, 3 + 16, 0, 1};
  const struct {
    PixelOrder order;
    std::uint8_t bytes[4];  // attribute 1 in memory, from the lowest address
  } cases[] = {{PixelOrder::kArgb, {0x00, 0x00, 0xAA, 0xFF}},
               {PixelOrder::kRgba, {0xAA, 0x00, 0x00, 0xFF}}};
  for (const auto& c : cases) {
    std::vector<std::uint32_t> out(8, 0x12345678u);
    AttributesToPixels(attributes, 3, 2, palette, c.order, out.data(), 4 * 4);
    std::uint8_t first[4];
    std::memcpy(first, &out[0], 4);
    EXPECT_EQ(std::vector<std::uint8_t>(first, first + 4),
              std::vector<std::uint8_t>(c.bytes, c.bytes + 4));
    const std::array<std::uint32_t, 16> colors = PalettePixels(palette, c.order);
    const std::vector<std::uint32_t> expected = {colors[1], colors[2], colors[3], 0x12345678u,
                                                 colors[3], colors[0], colors[1], 0x12345678u};
    EXPECT_EQ(out, expected);
  }
  EXPECT_EQ(PalettePixels(palette, PixelOrder::kArgb)[2], 0xFFFFFF55u);
  EXPECT_EQ(PalettePixels(palette, PixelOrder::kRgba)[2], 0xFF55FFFFu);
  EXPECT_EQ(PalettePixels(palette, PixelOrder::kArgb)[3], 0xFF0000FFu);
  EXPECT_EQ(PalettePixels(palette, PixelOrder::kRgba)[3], 0xFFFF0000u);
}

}  // namespace
}  // namespace twl
