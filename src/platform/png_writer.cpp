// PNG output through libpng.
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>

#include "platform/ega_colors.h"

namespace twl {

// Turns the screen into RGB bytes and writes such bytes as a PNG. ScreenToRgb resolves the palette
// first and then walks the pixels, giving three bytes each in row order, the layout WriteRgbPng
// takes. WriteRgbPng reads width * height * 3 bytes from the vector without checking its size, so
// the caller must supply them.
bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = png != nullptr && info != nullptr;
  // libpng reports errors by a long jump back here.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      // Rows are packed without padding: at width 640, row 2 starts at byte 2 * 640 * 3 = 3840.
      png_write_row(png, const_cast<png_bytep>(&rgb[static_cast<std::size_t>(y) * width * 3]));
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so that the file is closed after a failure too, and so that an error in
  // flushing buffered bytes also gives false.
  return std::fclose(file) == 0 && ok;
}

std::vector<std::uint8_t> ScreenToRgb(const Screen& screen) {
  std::uint32_t colors[16];
  for (int a = 0; a < 16; ++a) colors[a] = EgaToRgb(screen.palette()[static_cast<std::size_t>(a)]);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
  for (std::uint8_t attribute : screen.pixels()) {
    const std::uint32_t color = colors[attribute & 15];
    rgb.push_back(static_cast<std::uint8_t>(color >> 16));
    rgb.push_back(static_cast<std::uint8_t>(color >> 8));
    rgb.push_back(static_cast<std::uint8_t>(color));
  }
  return rgb;
}

}  // namespace twl
