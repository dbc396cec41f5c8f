// Attributes through a 16-entry palette of EGA colour values into 32-bit pixels: the one rule
// the window, the web page, the snapshots and screen prints, and the export's screen picture
// show a frame by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/machine/screen.h"

namespace twl {

// How a pixel's channels lie in its 32-bit word.
enum class PixelOrder {
  kArgb,  // 0xAARRGGBB: SDL's ARGB8888 texture, cairo's RGB24 image, the PNG encoder's rows
  kRgba,  // bytes R, G, B, A in memory (the little-endian word 0xAABBGGRR): a canvas's pixels
};

// Each palette entry's colour as an opaque pixel in `order`.
std::array<std::uint32_t, 16> PalettePixels(const Screen::Palette& palette, PixelOrder order);

// `width` x `height` attributes (row by row, only their low four bits count) through `palette`
// into `out` in `order`, whose rows are `pitch_bytes` apart; the bytes between rows are left
// alone.
void AttributesToPixels(const std::uint8_t* attributes, int width, int height,
                        const Screen::Palette& palette, PixelOrder order, std::uint32_t* out,
                        std::ptrdiff_t pitch_bytes);

// The screen as a person sees it: 640 x 350 through the palette in force, into `out`.
void ScreenPixels(const Screen& screen, PixelOrder order, std::uint32_t* out,
                  std::ptrdiff_t pitch_bytes);

// The same as 640 x 350 0xAARRGGBB pixels, row after row.
std::vector<std::uint32_t> ScreenPixels(const Screen& screen);

}  // namespace twl
