// The screen-exact drawing, a few passes at a time.
#include "export/screen/stepwise_screen.h"

#include "model/chord_drawing.h"
#include "model/demo_table.h"
#include "model/palette_table.h"
#include "model/variations.h"
#include "platform/front_end_kit/frame_pixels.h"

namespace twl {

std::unique_ptr<StepwiseScreen> StepwiseScreen::Start(const DesignState& design) {
  // What IsDrawnDesign asks but the walk to its end: a walk that fails part way is told by Draw,
  // so the largest designs are not walked twice before their first pass is drawn.
  if (CodeOfDesign(design).empty()) return nullptr;
  if (design.DesignType == DesignKind::kTriangle && DrawsDemonstrationInstead(design)) {
    return nullptr;
  }
  Outcome<ChordWalk> walk = ChordWalk::Of(WindingDesign{design});
  if (!walk || walk->PassCount() < 1) return nullptr;
  std::unique_ptr<StepwiseScreen> drawing(new StepwiseScreen(std::move(*walk)));
  drawing->screen_->SetMode(DisplayMode::kGraphics);
  return drawing;
}

namespace {

// The colour values of palette `palette` as the screen holds them.
Screen::Palette PaletteOf(int palette) {
  const auto& values = PaletteValues(palette);
  Screen::Palette colors{};
  for (std::size_t a = 0; a < colors.size(); ++a) colors[a] = static_cast<std::uint8_t>(values[a]);
  return colors;
}

}  // namespace

std::array<std::uint32_t, 16> PaletteRgb(int palette) {
  std::array<std::uint32_t, 16> colors = PalettePixels(PaletteOf(palette), PixelOrder::kArgb);
  for (std::uint32_t& color : colors) color &= 0xFFFFFFu;
  return colors;
}

void StepwiseScreen::Rgba(int palette, std::uint32_t* rgba) const {
  Rgba(PaletteOf(palette), rgba);
}

void StepwiseScreen::Rgba(const Screen::Palette& colors, std::uint32_t* rgba) const {
  AttributesToPixels(screen_->pixels().data(), kScreenWidth, kScreenHeight, colors,
                     PixelOrder::kRgba, rgba, kScreenWidth * 4);
}

bool StepwiseScreen::Draw(int passes) {
  for (int i = 0; i < passes && !done(); ++i) {
    if (!walk_.WalkPass([this](const Chord& chord) { DrawChord(*screen_, pins_, chord); })) {
      return false;
    }
    ++passes_drawn_;
  }
  return true;
}

}  // namespace twl
