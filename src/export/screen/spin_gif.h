// The spin as an animated GIF (giflib): the screen-exact picture, then one frame per palette
// write of the colour rotation with its pause, looping without end. Only the pixels whose
// colour a frame changes are stored in it; the rest of the picture stays from the frames before.
#pragma once

#include <string>
#include <vector>

#include "export/output/output_file.h"
#include "export/screen/screen_raster.h"
#include "export/screen/spin_frames.h"
#include "numbers/result.h"

namespace twl::exporter {

// Writes `frames` over `raster` as a looping GIF to `path`.
Done WriteSpinGif(const AttributeRaster& raster, const std::vector<SpinFrame>& frames,
                  const OutputTarget& output);

// The same GIF's bytes (the web edition's spin).
Result<std::string> SpinGifBytes(const AttributeRaster& raster,
                                 const std::vector<SpinFrame>& frames);

}  // namespace twl::exporter
