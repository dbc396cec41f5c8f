// Thumbnails: the design drawn on a screen, averaged down over its 4:3 picture.
#include "export/screen/design_thumbnail.h"

#include <algorithm>

#include "model/chord_drawing.h"
#include "model/chord_walk.h"
#include "model/pin_table.h"
#include "model/variations.h"

namespace twl {

namespace {

// Source pixel `source` gives `weight` to target pixel `target`.
struct BoxTap {
  int target = 0;
  int source = 0;
  std::uint32_t weight = 0;
};

// The overlaps of `target` equal pixels laid over `source` equal pixels, measured in units in
// which a source pixel is `target` long and a target pixel `source` long: every target
// pixel's weights add up to `source`.
std::vector<BoxTap> BoxTaps(int source, int target) {
  std::vector<BoxTap> taps;
  for (int t = 0; t < target; ++t) {
    const std::int64_t begin = static_cast<std::int64_t>(t) * source;
    const std::int64_t end = begin + source;
    for (std::int64_t s = begin / target; s < source && s * target < end; ++s) {
      const std::int64_t overlap =
          std::min(end, (s + 1) * target) - std::max(begin, s * static_cast<std::int64_t>(target));
      if (overlap > 0) {
        taps.push_back({t, static_cast<int>(s), static_cast<std::uint32_t>(overlap)});
      }
    }
  }
  return taps;
}

}  // namespace

int ThumbnailHeight(int width) {
  return std::max(1, (width * 3 + 2) / 4);
}

std::vector<std::uint32_t> ScreenThumbnail(const Screen::Pixels& attributes,
                                           const Screen::Palette& palette, int width, int height,
                                           PixelOrder order) {
  if (width <= 0 || height <= 0) return {};
  const std::array<std::uint32_t, 16> colors = PalettePixels(palette, PixelOrder::kArgb);
  const std::vector<BoxTap> columns = BoxTaps(kScreenWidth, width);
  // The thumbnail rows each screen row gives to.
  std::vector<std::vector<BoxTap>> rows_of(kScreenHeight);
  for (const BoxTap& tap : BoxTaps(kScreenHeight, height)) {
    rows_of[static_cast<std::size_t>(tap.source)].push_back(tap);
  }
  const auto w = static_cast<std::size_t>(width);
  // Per channel: a screen row summed across into the thumbnail's columns, and the sums of the
  // thumbnail's rows (at most 640 x 350 x 255, well inside 32 bits).
  std::vector<std::uint32_t> across(w * 3);
  std::vector<std::uint32_t> sums(w * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < kScreenHeight; ++y) {
    std::fill(across.begin(), across.end(), 0u);
    const std::uint8_t* line = attributes.data() + static_cast<std::size_t>(y) * kScreenWidth;
    for (const BoxTap& tap : columns) {
      const std::uint32_t rgb = colors[line[tap.source] & 15u];
      std::uint32_t* sum = &across[static_cast<std::size_t>(tap.target) * 3];
      sum[0] += tap.weight * ((rgb >> 16) & 0xFFu);
      sum[1] += tap.weight * ((rgb >> 8) & 0xFFu);
      sum[2] += tap.weight * (rgb & 0xFFu);
    }
    for (const BoxTap& tap : rows_of[static_cast<std::size_t>(y)]) {
      std::uint32_t* sum = &sums[static_cast<std::size_t>(tap.target) * w * 3];
      for (std::size_t k = 0; k < w * 3; ++k) sum[k] += tap.weight * across[k];
    }
  }
  constexpr std::uint32_t kWhole = static_cast<std::uint32_t>(kScreenWidth) * kScreenHeight;
  std::vector<std::uint32_t> pixels(w * static_cast<std::size_t>(height));
  for (std::size_t p = 0; p < pixels.size(); ++p) {
    const std::uint32_t r = (sums[p * 3] + kWhole / 2) / kWhole;
    const std::uint32_t g = (sums[p * 3 + 1] + kWhole / 2) / kWhole;
    const std::uint32_t b = (sums[p * 3 + 2] + kWhole / 2) / kWhole;
    pixels[p] = 0xFF000000u |
                (order == PixelOrder::kArgb ? (r << 16) | (g << 8) | b : (b << 16) | (g << 8) | r);
  }
  return pixels;
}

bool DrawDesignScreen(const DesignState& design, Screen& screen) {
  screen.SetMode(DisplayMode::kGraphics);
  if (!IsDrawnDesign(design)) return false;
  const PinCoordinates pins = ComputePinTable();
  Outcome<ChordWalk> walk = ChordWalk::Of(WindingDesign{design});
  if (!walk) return false;
  for (int pass = 1; pass <= walk->PassCount(); ++pass) {
    if (!walk->WalkPass([&](const Chord& chord) { DrawChord(screen, pins, chord); })) return false;
  }
  return true;
}

std::optional<std::vector<std::uint32_t>> DesignThumbnail(const DesignState& design,
                                                          const Screen::Palette& palette, int width,
                                                          int height, PixelOrder order,
                                                          Screen& screen) {
  if (!DrawDesignScreen(design, screen)) return std::nullopt;
  return ScreenThumbnail(screen.pixels(), palette, width, height, order);
}

}  // namespace twl
