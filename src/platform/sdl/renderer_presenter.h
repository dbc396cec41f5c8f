// Frames through an SDL renderer: the 640 x 350 texture, for smooth scaling first copied
// pixel by pixel into a texture a whole multiple larger than the window's 4:3 area, which is then
// drawn smoothly into it, all on the GPU.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/presenter.h"

namespace twl {

class RendererPresenter : public Presenter {
 public:
  // A failure that says why when no renderer or texture can be had.
  static Result<std::unique_ptr<RendererPresenter>> Create(SDL_Window* window, ScaleMode mode);
  ~RendererPresenter() override;
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;

  bool Show(const Screen& screen, bool changed) override;
  void Invalidate() override { enlarged_current_ = false; }
  void OutputSize(int& width, int& height) const override;

 private:
  RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture, ScaleMode mode)
      : renderer_(renderer), texture_(texture), mode_(mode) {}
  // The texture a whole multiple of the screen at least as large as `area`, or nullptr when the
  // renderer cannot draw into textures.
  SDL_Texture* Enlarged(const ViewArea& area);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;   // the screen, 640 x 350
  SDL_Texture* enlarged_ = nullptr;  // the screen at whole multiples, drawn smoothly
  int enlarged_width_ = 0;
  int enlarged_height_ = 0;
  bool enlarged_current_ = false;
  ScaleMode mode_ = ScaleMode::kSmooth;
};

}  // namespace twl
