// PNG output through libpng.
#include "platform/machine/png_writer.h"

#include <png.h>

#include <cmath>
#include <cstdio>

namespace twl {

namespace {

void WriteData(png_structp png, png_bytep data, png_size_t length) {
  const auto* sink = static_cast<const PngSink*>(png_get_io_ptr(png));
  if (!(*sink)(data, length)) png_error(png, "write");
}
void FlushData(png_structp) {}

// The header, the metadata and the rows, with what they need made beforehand (`row` holds one
// row of RGB bytes): libpng reports errors by a long jump back into this function, so it owns
// nothing that a jump would skip the end of.
bool WriteImage(png_structp png, png_infop info, const PngPixels& image, double dots_per_inch,
                png_text* texts, int text_count, png_byte* row) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (dots_per_inch > 0) {
    const auto per_metre = static_cast<png_uint_32>(PngPixelsPerMetre(dots_per_inch));
    png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
  }
  if (text_count > 0) png_set_text(png, info, texts, text_count);
  // No row filter and quick compression: for pictures of flat colour and threads that is a
  // quarter of the time of libpng's defaults, and a smaller file too.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 2);
  png_write_info(png, info);
  const auto* rows = reinterpret_cast<const std::uint8_t*>(image.pixels);
  for (int y = 0; y < image.height; ++y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(rows + y * image.pitch_bytes);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = pixels[x];
      row[3 * x] = static_cast<png_byte>(pixel >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixel);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool EncodePng(const PngPixels& image, const PngMetadata& metadata, const PngSink& sink) {
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  std::vector<PngText> texts;
  for (const PngText& entry : metadata.texts) {
    texts.push_back({entry.keyword, PngTextOf(entry.text)});
  }
  std::vector<png_text> chunks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
    chunks[i].key = texts[i].keyword.data();
    chunks[i].text = texts[i].text.data();
    chunks[i].text_length = texts[i].text.size();
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = png != nullptr && info != nullptr;
  if (ok) {
    png_set_write_fn(png, const_cast<PngSink*>(&sink), WriteData, FlushData);
    ok = WriteImage(png, info, image, metadata.dots_per_inch, chunks.data(),
                    static_cast<int>(chunks.size()), row.data());
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

bool WritePngFile(const std::string& path, const PngPixels& image, const PngMetadata& metadata) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = EncodePng(image, metadata, [file](const std::uint8_t* data, std::size_t length) {
    return std::fwrite(data, 1, length, file) == length;
  });
  return std::fclose(file) == 0 && ok;
}

}  // namespace twl
