// Pictures of the screen as PNG files (libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace twl {

// Writes 8-bit RGB rows (width * 3 bytes each) as a PNG; false when the file cannot be written.
bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& rgb);

// The screen as a person sees it: 640 x 350 through the palette in force, as RGB bytes.
std::vector<std::uint8_t> ScreenToRgb(const Screen& screen);

}  // namespace twl
