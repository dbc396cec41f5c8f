// A PNG picture written into an OutputFile.
#include "export/output/png_output.h"

#include <cstdio>

namespace twl::exporter {

Done WritePng(const PngPixels& image, const PngMetadata& metadata, OutputFile& file) {
  const bool ok = EncodePng(image, metadata, [&file](const std::uint8_t* data, std::size_t length) {
    if (file.stream() == nullptr) return false;
    file.Write(data, length);
    return std::ferror(file.stream()) == 0;
  });
  if (!ok) return Failed("cannot write: the disk refused the data");
  return {};
}

}  // namespace twl::exporter
