// Cairo output through an OutputFile.
#include "export/cairo_output.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace twl::exporter {

// Cairo stream callback whose closure must be an OutputFile. The outcome of Write is read back
// from the stream's error flag, which stdio keeps set until it is cleared, so one failed write
// also fails the calls after it and cairo or libpng stops early.
cairo_status_t WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  if (file->stream() == nullptr) return CAIRO_STATUS_WRITE_ERROR;
  file->Write(data, length);
  return std::ferror(file->stream()) != 0 ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// Leaves `error` untouched on success. The stream callbacks report a failed write as
// CAIRO_STATUS_WRITE_ERROR, so that one status gets the disk message and the rest get cairo's own
// text.
bool CairoOk(cairo_status_t status, std::string& error) {
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = status == CAIRO_STATUS_WRITE_ERROR
              ? "cannot write: the disk refused the data"
              : std::string("cairo: ") + cairo_status_to_string(status);
  return false;
}

// The length is passed on because PNG bytes contain zeros, at which a C string would end.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

namespace {

// Where libpng's bytes go: a cairo_write_func_t and its closure.
struct PngSink {
  cairo_write_func_t write;
  // Must be the object `write` casts it to: an OutputFile for WriteToOutputFile, a std::string for
  // AppendToString.
  void* closure;
};

// libpng's write callback has no return value, so a refused write leaves through png_error, which
// does not return but jumps to the setjmp in EncodePng.
void WritePngData(png_structp png, png_bytep data, png_size_t length) {
  const auto* sink = static_cast<const PngSink*>(png_get_io_ptr(png));
  if (sink->write(sink->closure, data, static_cast<unsigned int>(length)) != CAIRO_STATUS_SUCCESS) {
    png_error(png, "write");
  }
}
// Empty but needed: given a null flush function, libpng falls back to its own, which treats the io
// pointer as a FILE, and here it is a PngSink.
void FlushPngData(png_structp) {}

// The surface as PNG through `write`. An RGB24 image goes as RGB rows with no row filter and
// quick compression: for pictures of flat colour and threads that is a quarter of the time of
// libpng's defaults, which cairo uses, and a smaller file too.
bool EncodePng(cairo_surface_t* surface, cairo_write_func_t write, void* closure,
               std::string& error) {
  // The loop below reads 32-bit pixels without alpha, so other formats are left to cairo's own
  // encoder.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
    return CairoOk(cairo_surface_write_to_png_stream(surface, write, closure), error);
  }
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Bytes from one row to the next, which may be more than 4 * width.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Built before setjmp, as are `sink`, `png` and `info`: a jump back then skips no destructor,
  // and the variables keep defined values.
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  const PngSink sink{write, closure};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = png != nullptr && info != nullptr;
  // libpng reports errors by a long jump back here.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, const_cast<PngSink*>(&sink), WritePngData, FlushPngData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 2);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      // Rows are found by stride in bytes, then read as native 32-bit words, so the shifts below
      // work in either byte order.
      const auto* pixels =
          reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = pixels[x];
        // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x00FF8040 becomes the
        // bytes 255, 128, 64.
        row[static_cast<std::size_t>(3 * x)] = static_cast<png_byte>(pixel >> 16);
        row[static_cast<std::size_t>(3 * x + 1)] = static_cast<png_byte>(pixel >> 8);
        row[static_cast<std::size_t>(3 * x + 2)] = static_cast<png_byte>(pixel);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    // Reached when a libpng struct could not be created and after the jump from an error.
    ok = false;
  }
  // Runs on success and failure alike, and accepts the null pointers of a failed creation.
  png_destroy_write_struct(&png, &info);
  if (!ok) error = "cannot write: the disk refused the data";
  return ok;
}

}  // namespace

// Without metadata the PNG streams straight into the file and `dpi` is not used. With metadata it
// is first built whole in memory, since AddPngMetadata works on the encoded bytes, and the file
// gets nothing if encoding fails.
bool WriteSurfacePng(cairo_surface_t* surface, OutputFile& file, std::string& error, double dpi,
                     const FileMetadata* metadata) {
  // Finishes pending drawing, since EncodePng reads the pixel memory directly.
  cairo_surface_flush(surface);
  if (metadata == nullptr) return EncodePng(surface, WriteToOutputFile, &file, error);
  std::string png;
  if (!EncodePng(surface, AppendToString, &png, error)) return false;
  const std::string described = AddPngMetadata(png, dpi, *metadata);
  file.Write(described.data(), described.size());
  return true;
}

}  // namespace twl::exporter
