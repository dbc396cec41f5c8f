// A frame as the window shows it: the screen's attributes through its palette, as 32-bit
// 0xAARRGGBB pixels.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace twl {

// Writes the 640 x 350 frame into `out`, whose rows are `pitch_bytes` apart.
void ConvertFrame(const Screen& screen, std::uint32_t* out, int pitch_bytes);

}  // namespace twl
