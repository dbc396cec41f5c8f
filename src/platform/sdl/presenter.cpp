// The 4:3 area and the choice between the two presenters.
#include "platform/sdl/presenter.h"

#include <SDL.h>

#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/surface_presenter.h"

namespace twl {

ViewArea FourByThreeArea(int width, int height) {
  ViewArea area;
  if (width <= 0 || height <= 0) return area;
  if (static_cast<long>(width) * 3 >= static_cast<long>(height) * 4) {
    area.height = height;
    area.width = std::max(1, (height * 4 + 1) / 3);
  } else {
    area.width = width;
    area.height = std::max(1, (width * 3 + 2) / 4);
  }
  area.width = std::min(area.width, width);
  area.height = std::min(area.height, height);
  area.x = (width - area.width) / 2;
  area.y = (height - area.height) / 2;
  return area;
}

Result<std::unique_ptr<Presenter>> MakePresenter(SDL_Window* window, ScaleMode mode) {
  if (ChoosePresenting(FindDisplayFacts(window)) == Presenting::kWindowSurface) {
    // SDL would otherwise probe OpenGL for its own framebuffer of the surface, which is what
    // this choice avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (std::unique_ptr<SurfacePresenter> surface = SurfacePresenter::Create(window, mode)) {
      return std::unique_ptr<Presenter>(std::move(surface));
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  Result<std::unique_ptr<RendererPresenter>> renderer = RendererPresenter::Create(window, mode);
  if (!renderer) return renderer.failure();
  return std::unique_ptr<Presenter>(std::move(*renderer));
}

}  // namespace twl
