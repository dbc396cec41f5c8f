// Scaling a frame of 32-bit pixels: to the size the window shows it at, and to the monitor's 4:3
// for the pictures of a screen (the window's screen print, the export's screen picture). Smooth
// scaling gives every screen pixel exactly its share of the window: the same as scaling up by a
// whole multiple and then smoothly to the final size, so each screen row is equally high and only
// the one window row where two screen rows meet mixes them. Nearest-pixel scaling repeats whole
// pixels instead, so at 1280 x 960 some rows are two window rows high and others three.
#pragma once

#include <cstdint>
#include <vector>

namespace twl {

enum class ScaleMode {
  kSmooth,   // up by whole multiples, then smoothly: every screen pixel equally high and wide
  kNearest,  // plain nearest-pixel: rows two or three window rows high at 1280 x 960
};

// The height of the monitor's 4:3 picture of the 640 x 350 screen, 640 pixels wide.
constexpr int kFourByThreeHeight = 480;

// Where one target pixel (a row or a column) takes its colour: source pixel `index`, mixed with
// `index + 1` by `next_weight` / 256.
struct ScaleTap {
  int index = 0;
  std::uint32_t next_weight = 0;
};

// The taps of `target` pixels drawn from `source` pixels.
std::vector<ScaleTap> ScaleTaps(int source, int target, ScaleMode mode);

class FrameScaler {
 public:
  // Plans scaling `source_width` x `source_height` to `target_width` x `target_height`.
  FrameScaler(int source_width, int source_height, int target_width, int target_height,
              ScaleMode mode);

  // Scales `source` (rows `source_pitch` pixels apart) into `target` (rows `target_pitch`
  // pixels apart). Pixels are 0xAARRGGBB (or 0xXXRRGGBB); every channel is mixed alike.
  void Scale(const std::uint32_t* source, int source_pitch, std::uint32_t* target,
             int target_pitch);

  int target_width() const { return static_cast<int>(columns_.size()); }
  int target_height() const { return static_cast<int>(rows_.size()); }

 private:
  // Fills `out` with source row `y` scaled across.
  void ScaleRow(const std::uint32_t* source, int source_pitch, int y, std::uint32_t* out) const;

  int source_height_ = 0;
  std::vector<ScaleTap> columns_;
  std::vector<ScaleTap> rows_;
  // Two source rows scaled across, the one above and the one below a mixed target row.
  std::vector<std::uint32_t> upper_;
  std::vector<std::uint32_t> lower_;
};

// `frame` (`width` x 350 pixels, row after row) stretched to `width` x 480 as the monitor spread
// the 350 lines over its 4:3 picture, scaled by `mode`.
std::vector<std::uint32_t> FourByThreeFrame(const std::vector<std::uint32_t>& frame, int width,
                                            ScaleMode mode = ScaleMode::kSmooth);

}  // namespace twl
