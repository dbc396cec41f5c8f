// The designer's screen written as PNG.
#include "export/screen/screen_picture.h"

#include "export/output/output_file.h"
#include "export/output/png_output.h"
#include "platform/front_end_kit/frame_pixels.h"
#include "platform/front_end_kit/frame_scaler.h"

namespace twl::exporter {

// Looks up each screen attribute in the palette to get ARGB pixels, stretches them if asked, and
// encodes them as PNG into the output file. A failure to open or encode returns before the commit.
Done WriteScreenPng(const Screen& screen, const ColorValues& colors, bool four_by_three,
                    const OutputTarget& output) {
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // The last argument is the row length in bytes: 640 pixels of 4 bytes.
  AttributesToPixels(screen.pixels().data(), kScreenWidth, kScreenHeight, colors, PixelOrder::kArgb,
                     frame.data(), kScreenWidth * 4);
  // Only the height changes, so the row width passed to PackedRows below holds either way.
  if (four_by_three) frame = FourByThreeFrame(frame, kScreenWidth, ScaleMode::kSmooth);
  OutputFile file(output);
  if (!file.is_open()) return Failed(file.error());
  if (const Done written = WritePng(PackedRows(frame, kScreenWidth), {}, file); !written) {
    return written;
  }
  return file.Commit();
}

}  // namespace twl::exporter
