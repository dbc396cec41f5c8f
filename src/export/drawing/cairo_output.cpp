// Cairo output through an OutputFile.
#include "export/drawing/cairo_output.h"

#include <cstdint>

#include "export/output/png_output.h"

namespace twl::exporter {

// Connects cairo to the export's own output. The two callbacks receive cairo's bytes, one into an
// OutputFile and one into a string, while CairoOk turns cairo's status into a Done.
// WriteSurfacePng hands an image's pixels to WritePng instead of using cairo's PNG writer.
cairo_status_t WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  if (file->stream() == nullptr) return CAIRO_STATUS_WRITE_ERROR;
  file->Write(data, length);
  // The stream's error flag stays set, so an earlier failed write is reported here too.
  return std::ferror(file->stream()) != 0 ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

Done CairoOk(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return {};
  return Failed(status == CAIRO_STATUS_WRITE_ERROR
                    ? "cannot write: the disk refused the data"
                    : std::string("cairo: ") + cairo_status_to_string(status));
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

Done WriteSurfacePng(cairo_surface_t* surface, OutputFile& file, const PngMetadata& metadata) {
  // Pending drawing must reach the pixels before they are read directly.
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
    return Failed("cairo: the picture is not an RGB image");
  }
  // The pixels are borrowed from the surface, which must outlive WritePng; the stride is in bytes.
  const PngPixels image{
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
      cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
      cairo_image_surface_get_stride(surface)};
  return WritePng(image, metadata, file);
}

}  // namespace twl::exporter
