// Frames scaled on the processor straight into the window's surface: no texture, no renderer,
// no OpenGL. Where OpenGL would run in software anyway this is the lean and fast way.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/front_end_kit/frame_scaler.h"
#include "platform/sdl/presenter.h"

namespace twl {

class SurfacePresenter : public Presenter {
 public:
  // nullptr when the window has no surface in a 32-bit RGB form this presenter writes.
  static std::unique_ptr<SurfacePresenter> Create(SDL_Window* window, ScaleMode mode);

  bool Show(const Screen& screen, bool changed) override;
  void Invalidate() override { surface_ = nullptr; }
  void OutputSize(int& width, int& height) const override;

 private:
  SurfacePresenter(SDL_Window* window, ScaleMode mode) : window_(window), mode_(mode) {}
  bool Fits(const SDL_Surface* surface) const;
  // False when a bar could not be filled.
  bool FillBars(SDL_Surface* surface, const ViewArea& area, std::uint32_t border);

  SDL_Window* window_ = nullptr;
  ScaleMode mode_ = ScaleMode::kSmooth;
  SDL_Surface* surface_ = nullptr;  // the window's; SDL gives a new one after a resize
  std::vector<std::uint32_t> frame_ =
      std::vector<std::uint32_t>(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  std::optional<FrameScaler> scaler_;
  ViewArea area_;
};

}  // namespace twl
