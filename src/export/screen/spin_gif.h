// The spin as an animated GIF (giflib): the screen-exact picture, then one frame per palette
// write of the colour rotation with its pause, looping without end. Only the pixels whose
// colour a frame changes are stored in it; the rest of the picture stays from the frames before.
#pragma once

#include <string>
#include <vector>

#include "export/screen/screen_raster.h"
#include "export/screen/spin_frames.h"

namespace twl::exporter {

// Writes `frames` over `raster` as a looping GIF; false with `error` set when it fails.
bool WriteSpinGif(const AttributeRaster& raster, const std::vector<SpinFrame>& frames,
                  const std::string& path, std::string& error);

// The same GIF into `bytes` (the web edition's spin); false with `error` set when it fails.
bool SpinGifBytes(const AttributeRaster& raster, const std::vector<SpinFrame>& frames,
                  std::string& bytes, std::string& error);

}  // namespace twl::exporter
