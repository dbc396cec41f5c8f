// The window's surface presenter: attributes to colours, scaled into the 4:3 area, the bars
// filled, and the surface put on the display.
#include "platform/sdl/surface_presenter.h"

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/machine/ega_colors.h"

namespace twl {

std::unique_ptr<SurfacePresenter> SurfacePresenter::Create(SDL_Window* window, ScaleMode mode) {
  std::unique_ptr<SurfacePresenter> presenter(new SurfacePresenter(window, mode));
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || !presenter->Fits(surface)) return nullptr;
  return presenter;
}

bool SurfacePresenter::Fits(const SDL_Surface* surface) const {
  // The frame's pixels are 0xAARRGGBB; a surface of 0x00RRGGBB takes them as they are.
  const SDL_PixelFormat* format = surface->format;
  return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u &&
         format->Gmask == 0x0000FF00u && format->Bmask == 0x000000FFu;
}

void SurfacePresenter::OutputSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

bool SurfacePresenter::FillBars(SDL_Surface* surface, const ViewArea& area, std::uint32_t border) {
  const Uint32 color = SDL_MapRGB(surface->format, static_cast<Uint8>(border >> 16),
                                  static_cast<Uint8>(border >> 8), static_cast<Uint8>(border));
  const SDL_Rect bars[] = {
      {0, 0, surface->w, area.y},
      {0, area.y + area.height, surface->w, surface->h - area.y - area.height},
      {0, area.y, area.x, area.height},
      {area.x + area.width, area.y, surface->w - area.x - area.width, area.height},
  };
  bool filled = true;
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) filled = SDL_FillRect(surface, &bar, color) == 0 && filled;
  }
  return filled;
}

bool SurfacePresenter::Show(const Screen& screen, bool changed) {
  const bool fresh = surface_ == nullptr;
  if (fresh) {
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr || !Fits(surface_)) {
      surface_ = nullptr;
      return false;
    }
  }
  if (!changed && !fresh) {
    // The surface still holds the last frame; only the display lost it.
    return SDL_UpdateWindowSurface(window_) == 0;
  }
  const ViewArea area = FourByThreeArea(surface_->w, surface_->h);
  if (!scaler_ || area.width != area_.width || area.height != area_.height) {
    scaler_.emplace(kScreenWidth, kScreenHeight, area.width, area.height, mode_);
  }
  area_ = area;
  ScreenPixels(screen, PixelOrder::kArgb, frame_.data(), kScreenWidth * 4);
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return false;
  // The bars around the 4:3 picture take the border colour, which palette entry 0 sets.
  const bool filled = FillBars(surface_, area, EgaToRgb(screen.palette()[0]));
  const int pitch = surface_->pitch / 4;
  auto* pixels = static_cast<std::uint32_t*>(surface_->pixels) +
                 static_cast<std::ptrdiff_t>(area.y) * pitch + area.x;
  scaler_->Scale(frame_.data(), kScreenWidth, pixels, pitch);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  return SDL_UpdateWindowSurface(window_) == 0 && filled;
}

}  // namespace twl
