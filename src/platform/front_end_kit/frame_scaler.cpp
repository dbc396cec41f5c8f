// Frame scaling by taps: each target row and column takes one source pixel or mixes two.
#include "platform/front_end_kit/frame_scaler.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/machine/screen.h"

namespace twl {

namespace {

// a and b mixed, b weighing `w` / 256, in every 8-bit channel at once (two channels per
// multiplication, so nothing carries into the next channel).
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t red_blue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t alpha_green =
      ((((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w)) & 0xFF00FF00u;
  return alpha_green | red_blue;
}

}  // namespace

std::vector<ScaleTap> ScaleTaps(int source, int target, ScaleMode mode) {
  std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(0, target)));
  if (source <= 0 || target <= 0) return taps;
  const auto s = static_cast<std::int64_t>(source);
  const auto t = static_cast<std::int64_t>(target);
  for (std::int64_t i = 0; i < t; ++i) {
    ScaleTap& tap = taps[static_cast<std::size_t>(i)];
    if (mode == ScaleMode::kNearest) {
      // The source pixel under the target pixel's centre.
      tap.index = static_cast<int>((2 * i + 1) * s / (2 * t));
      continue;
    }
    // Target pixel i covers source [i * s / t, (i + 1) * s / t); counted here in t-ths of a
    // source pixel. The part beyond the first source pixel it touches goes to the next one.
    const std::int64_t start = i * s;
    const std::int64_t end = start + s;
    const std::int64_t first = start / t;
    const std::int64_t boundary = (first + 1) * t;
    tap.index = static_cast<int>(first);
    if (end > boundary && first + 1 < s) {
      const std::int64_t weight = ((end - boundary) * 256 + s / 2) / s;
      if (weight >= 256) {
        tap.index = static_cast<int>(first + 1);
      } else {
        tap.next_weight = static_cast<std::uint32_t>(weight);
      }
    }
  }
  return taps;
}

FrameScaler::FrameScaler(int source_width, int source_height, int target_width, int target_height,
                         ScaleMode mode)
    : source_height_(source_height),
      columns_(ScaleTaps(source_width, target_width, mode)),
      rows_(ScaleTaps(source_height, target_height, mode)),
      upper_(columns_.size()),
      lower_(columns_.size()) {}

void FrameScaler::ScaleRow(const std::uint32_t* source, int source_pitch, int y,
                           std::uint32_t* out) const {
  const std::uint32_t* row = source + static_cast<std::ptrdiff_t>(y) * source_pitch;
  const std::size_t width = columns_.size();
  for (std::size_t x = 0; x < width; ++x) {
    const ScaleTap tap = columns_[x];
    out[x] = tap.next_weight == 0 ? row[tap.index]
                                  : Mix(row[tap.index], row[tap.index + 1], tap.next_weight);
  }
}

void FrameScaler::Scale(const std::uint32_t* source, int source_pitch, std::uint32_t* target,
                        int target_pitch) {
  const std::size_t width = columns_.size();
  // Source rows already scaled across: upper_ holds row `upper_row`, lower_ the row below it.
  int upper_row = -1;
  int lower_row = -1;
  for (std::size_t y = 0; y < rows_.size(); ++y) {
    const ScaleTap tap = rows_[y];
    if (upper_row != tap.index) {
      if (lower_row == tap.index) {
        std::swap(upper_, lower_);
        std::swap(upper_row, lower_row);
      } else {
        ScaleRow(source, source_pitch, tap.index, upper_.data());
        upper_row = tap.index;
      }
    }
    std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * target_pitch;
    if (tap.next_weight == 0 || tap.index + 1 >= source_height_) {
      std::memcpy(out, upper_.data(), width * sizeof(std::uint32_t));
      continue;
    }
    if (lower_row != tap.index + 1) {
      ScaleRow(source, source_pitch, tap.index + 1, lower_.data());
      lower_row = tap.index + 1;
    }
    const std::uint32_t w = tap.next_weight;
    for (std::size_t x = 0; x < width; ++x) out[x] = Mix(upper_[x], lower_[x], w);
  }
}

std::vector<std::uint32_t> FourByThreeFrame(const std::vector<std::uint32_t>& frame, int width,
                                            ScaleMode mode) {
  std::vector<std::uint32_t> tall(static_cast<std::size_t>(std::max(0, width)) *
                                  kFourByThreeHeight);
  if (width <= 0 || frame.size() < static_cast<std::size_t>(width) * kScreenHeight) return tall;
  FrameScaler(width, kScreenHeight, width, kFourByThreeHeight, mode)
      .Scale(frame.data(), width, tall.data(), width);
  return tall;
}

}  // namespace twl
