// Scaling the frame for the window: smooth scaling gives every screen row the same height at any
// window size (a one-pixel line keeps its weight wherever it is) with only its edges mixed;
// nearest-pixel scaling gives rows of two or three window rows at 1280 x 960.
#include "platform/front_end_kit/frame_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace twl {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// How many target pixels source pixel `j` covers in all, by the taps' weights.
double Coverage(const std::vector<ScaleTap>& taps, int j) {
  double covered = 0;
  for (const ScaleTap& tap : taps) {
    if (tap.index == j) covered += (256.0 - tap.next_weight) / 256;
    if (tap.index + 1 == j) covered += tap.next_weight / 256.0;
  }
  return covered;
}

TEST(FrameScalerTest, WholeMultiplesRepeatEveryPixelAlike) {
  for (const ScaleMode mode : {ScaleMode::kSmooth, ScaleMode::kNearest}) {
    const std::vector<ScaleTap> taps = ScaleTaps(350, 1050, mode);
    ASSERT_EQ(taps.size(), 1050u);
    for (int i = 0; i < 1050; ++i) {
      EXPECT_EQ(taps[static_cast<std::size_t>(i)].index, i / 3) << i;
      EXPECT_EQ(taps[static_cast<std::size_t>(i)].next_weight, 0u) << i;
    }
  }
}

TEST(FrameScalerTest, SmoothRowsAreEquallyHighNearestRowsAreNot) {
  // 350 screen rows in 960 window rows: 2.743 each.
  const std::vector<ScaleTap> smooth = ScaleTaps(350, 960, ScaleMode::kSmooth);
  const std::vector<ScaleTap> nearest = ScaleTaps(350, 960, ScaleMode::kNearest);
  bool two = false;
  bool three = false;
  for (int j = 0; j < 350; ++j) {
    EXPECT_NEAR(Coverage(smooth, j), 960.0 / 350, 2.0 / 256) << "row " << j;
    const double rows = Coverage(nearest, j);
    EXPECT_TRUE(rows == 2 || rows == 3) << "row " << j << ": " << rows;
    two = two || rows == 2;
    three = three || rows == 3;
  }
  EXPECT_TRUE(two && three);
}

// A frame `width` x `height` of black with one white row `line`, scaled to `target_height`;
// the white's weight down one column of the result, in target rows, and how many rows mix it.
void LineInTarget(int height, int line, int target_height, ScaleMode mode, double& weight,
                  int& mixed_rows) {
  constexpr int kWidth = 4;
  std::vector<std::uint32_t> source(static_cast<std::size_t>(kWidth) * height, kBlack);
  for (int x = 0; x < kWidth; ++x) source[static_cast<std::size_t>(line * kWidth + x)] = kWhite;
  std::vector<std::uint32_t> target(static_cast<std::size_t>(2 * kWidth) * target_height, 0);
  FrameScaler scaler(kWidth, height, 2 * kWidth, target_height, mode);
  scaler.Scale(source.data(), kWidth, target.data(), 2 * kWidth);
  weight = 0;
  mixed_rows = 0;
  for (int y = 0; y < target_height; ++y) {
    const std::uint32_t pixel = target[static_cast<std::size_t>(y * 2 * kWidth + 3)];
    EXPECT_EQ(pixel >> 24, 0xFFu) << "alpha stays";
    const std::uint32_t green = (pixel >> 8) & 0xFF;
    EXPECT_EQ(green, pixel & 0xFF) << "every channel mixed alike";
    weight += green / 255.0;
    if (green != 0 && green != 255) ++mixed_rows;
  }
}

TEST(FrameScalerTest, AOnePixelLineKeepsOneHeightDownTheScreen) {
  for (const int target_height : {960, 480, 1050, 700, 1234}) {
    for (int line = 0; line < 350; line += 7) {
      double weight = 0;
      int mixed = 0;
      LineInTarget(350, line, target_height, ScaleMode::kSmooth, weight, mixed);
      EXPECT_NEAR(weight, target_height / 350.0, 0.02) << target_height << " line " << line;
      EXPECT_LE(mixed, 2) << "edges stay crisp: " << target_height << " line " << line;
      LineInTarget(350, line, target_height, ScaleMode::kNearest, weight, mixed);
      EXPECT_EQ(mixed, 0);
      EXPECT_NEAR(weight, target_height / 350.0, 1.0);
    }
  }
}

TEST(FrameScalerTest, ColorsMixChannelByChannel) {
  // Two source pixels side by side shown in three target pixels: the middle one mixes them.
  const std::uint32_t source[2] = {0xFFFF0000u, 0xFF0000FFu};
  std::uint32_t target[3] = {};
  FrameScaler(2, 1, 3, 1, ScaleMode::kSmooth).Scale(source, 2, target, 3);
  EXPECT_EQ(target[0], 0xFFFF0000u);
  EXPECT_EQ(target[1], 0xFF7F007Fu);  // half of each, rounded down
  EXPECT_EQ(target[2], 0xFF0000FFu);
}

}  // namespace
}  // namespace twl
