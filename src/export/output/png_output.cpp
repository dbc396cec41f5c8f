// A PNG picture written into an OutputFile.
#include "export/output/png_output.h"

#include <cstdio>

namespace twl::exporter {

Done WritePng(const PngPixels& image, const PngMetadata& metadata, OutputFile& file) {
  if (file.stream() == nullptr) return Failed(file.error());
  // A write that fails is the file's to tell (a full disk, a reader that takes nothing), not the
  // encoder's: the rest of the picture goes nowhere and the file says what went wrong.
  const bool encoded =
      EncodePng(image, metadata, [&file](const std::uint8_t* data, std::size_t length) {
        if (std::ferror(file.stream()) == 0) file.Write(data, length);
        return true;
      });
  if (std::ferror(file.stream()) != 0) {
    if (const Done committed = file.Commit(); !committed) return committed.failure();
    return Failed("cannot write: the disk refused the data");
  }
  if (!encoded) return Failed("cannot encode the picture as PNG");
  return {};
}

}  // namespace twl::exporter
