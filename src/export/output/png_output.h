// A PNG picture written into an OutputFile through the platform's encoder.
#pragma once

#include <string>

#include "export/output/output_file.h"
#include "platform/machine/png_writer.h"

namespace twl::exporter {

// Encodes `image` with `metadata` into `file`; false with `error` set when the disk refused it.
bool WritePng(const PngPixels& image, const PngMetadata& metadata, OutputFile& file,
              std::string& error);

}  // namespace twl::exporter
