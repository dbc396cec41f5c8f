// A design's thumbnail: the designer's screen after the drawing (the design's chords on the
// 640 x 350 screen, drawn as the drawing draws them), seen at the monitor's 4:3 and brought to
// a small size by averaging, each thumbnail pixel the mean colour of the part of the 4:3
// picture it covers. The contact sheet's cells are these, and the page's explorer is to show
// the same: this file needs only the model and the platform's screen, so the web edition can
// build it too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/design_state.h"
#include "platform/front_end_kit/frame_pixels.h"
#include "platform/machine/screen.h"

namespace twl {

// The thumbnail height of a width: the 4:3 picture's, rounded to the nearest pixel (at least 1).
int ThumbnailHeight(int width);

// `attributes` (a 640 x 350 screen) through `palette` as the 4:3 picture of the screen shrunk
// (or grown) to `width` x `height` pixels in `order`, row after row: each pixel the mean of
// the screen area it covers, a screen row standing 480 / 350 times as high as it is wide, as
// FourByThreeFrame stretches it.
std::vector<std::uint32_t> ScreenThumbnail(const Screen::Pixels& attributes,
                                           const Screen::Palette& palette, int width, int height,
                                           PixelOrder order);

// Draws `design` on `screen` as the drawing leaves the screen: the graphics mode entered (the
// screen cleared), then every chord of every pass. False, with the screen cleared, when the
// design does not draw (IsDrawnDesign).
bool DrawDesignScreen(const DesignState& design, Screen& screen);

// The thumbnail of `design` at `width` x `height` in `palette` (the colour values of the
// attributes): bytes R, G, B, A with PixelOrder::kRgba, as a canvas takes them. Nothing when
// the design does not draw. `screen` is the scratch screen it is drawn on.
std::optional<std::vector<std::uint32_t>> DesignThumbnail(const DesignState& design,
                                                          const Screen::Palette& palette, int width,
                                                          int height, PixelOrder order,
                                                          Screen& screen);

}  // namespace twl
