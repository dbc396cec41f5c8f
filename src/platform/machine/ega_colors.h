// EGA colour values (6 bits, rgbRGB) and their RGB form on a modern display.
#pragma once

#include <array>
#include <cstdint>

namespace twl {

// The palette that entering a display mode loads.
constexpr std::array<std::uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                          56, 57, 58, 59, 60, 61, 62, 63};

// 0xRRGGBB of EGA colour value `value` (0..63): each primary has a 2/3 bit (R, G, B in bits
// 2, 1, 0) and a 1/3 bit (r, g, b in bits 5, 4, 3).
constexpr std::uint32_t EgaToRgb(int value) {
  const auto channel = [value](int high_bit, int low_bit) -> std::uint32_t {
    return ((value >> high_bit) & 1) * 0xAAu + ((value >> low_bit) & 1) * 0x55u;
  };
  return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

}  // namespace twl
