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

bool WriteSurfacePng(cairo_surface_t* surface, OutputFile& file, std::string& error) {
  cairo_surface_flush(surface);
  return CairoOk(cairo_surface_write_to_png_stream(surface, WriteToOutputFile, &file), error);
}

}  // namespace twl::exporter
