// A PNG picture written into an OutputFile through the platform's encoder.
#pragma once

#include <string>

#include "export/output/output_file.h"
#include "numbers/result.h"
#include "platform/machine/png_writer.h"

namespace twl::exporter {

// Encodes `image` with `metadata` into `file`; a failure when the disk refused it.
Done WritePng(const PngPixels& image, const PngMetadata& metadata, OutputFile& file);

}  // namespace twl::exporter
