// Cairo output through an OutputFile.
#include "export/cairo_output.h"

namespace twl::exporter {

cairo_status_t WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  if (file->stream() == nullptr) return CAIRO_STATUS_WRITE_ERROR;
  file->Write(data, length);
  return std::ferror(file->stream()) != 0 ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

bool CairoOk(cairo_status_t status, std::string& error) {
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = status == CAIRO_STATUS_WRITE_ERROR
              ? "cannot write: the disk refused the data"
              : std::string("cairo: ") + cairo_status_to_string(status);
  return false;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool WriteSurfacePng(cairo_surface_t* surface, OutputFile& file, std::string& error, double dpi,
                     const FileMetadata* metadata) {
  cairo_surface_flush(surface);
  if (metadata == nullptr) {
    return CairoOk(cairo_surface_write_to_png_stream(surface, WriteToOutputFile, &file), error);
  }
  std::string png;
  if (!CairoOk(cairo_surface_write_to_png_stream(surface, AppendToString, &png), error)) {
    return false;
  }
  const std::string described = AddPngMetadata(png, dpi, *metadata);
  file.Write(described.data(), described.size());
  return true;
}

}  // namespace twl::exporter
