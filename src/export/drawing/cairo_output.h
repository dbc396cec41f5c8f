// Cairo surfaces written into an OutputFile: the stream callback that PDF, SVG and PNG output
// write through, and the error text of a cairo status.
#pragma once

#include <cairo.h>

#include <string>

#include "export/output/output_file.h"
#include "numbers/result.h"
#include "platform/machine/png_writer.h"

namespace twl::exporter {

// The cairo_write_func_t that appends to the OutputFile given as closure.
cairo_status_t WriteToOutputFile(void* closure, const unsigned char* data, unsigned int length);

// The cairo_write_func_t that appends to the std::string given as closure.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length);

// Writes an RGB24 image surface as PNG into `file`, with `metadata` in it.
Done WriteSurfacePng(cairo_surface_t* surface, OutputFile& file, const PngMetadata& metadata = {});

// Done when `status` is success; otherwise a failure that names the problem.
Done CairoOk(cairo_status_t status);

// Owns a cairo surface or context for one scope.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

}  // namespace twl::exporter
