// A design drawn on a screen of the designer's kind a few passes at a time, so a page can draw
// the largest designs between its display frames: when every pass is drawn, the screen is the
// one the screen-exact export draws (DrawDesignScreen), pixel for pixel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/chord_walk.h"
#include "model/pin_table.h"
#include "platform/machine/screen.h"

namespace twl {

// The colour of each attribute in palette `palette` (1..3) as 0xRRGGBB, as the screen-exact
// export shows it.
std::array<std::uint32_t, 16> PaletteRgb(int palette);

class StepwiseScreen {
 public:
  // The drawing of `design` with its screen cleared in the graphics mode; nothing when the
  // design has no code, draws a demonstration in its place or lays no pass. A walk that fails
  // part way (which IsDrawnDesign refuses) is found by Draw.
  static std::unique_ptr<StepwiseScreen> Start(const DesignState& design);

  // Draws up to `passes` more passes; false when the walk failed (the screen then holds the
  // passes before the failure).
  bool Draw(int passes);

  int passes_drawn() const { return passes_drawn_; }
  int pass_count() const { return walk_.PassCount(); }
  bool done() const { return passes_drawn_ >= walk_.PassCount(); }
  const Screen& screen() const { return *screen_; }

  // The screen through palette `palette` (1..3) as 640 x 350 pixels, bytes R, G, B, A, into
  // `rgba`, as the screen-exact export shows it.
  void Rgba(int palette, std::uint32_t* rgba) const;
  // The same through the colour values `colors` (a palette as a spin has turned it).
  void Rgba(const Screen::Palette& colors, std::uint32_t* rgba) const;

 private:
  explicit StepwiseScreen(ChordWalk walk) : walk_(std::move(walk)) {}

  ChordWalk walk_;
  std::unique_ptr<Screen> screen_ = std::make_unique<Screen>();  // larger than a page's stack
  PinCoordinates pins_ = ComputePinTable();
  int passes_drawn_ = 0;
};

}  // namespace twl
