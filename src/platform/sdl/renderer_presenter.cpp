// The renderer presenter: the texture filled from the screen, enlarged by whole multiples and
// drawn smoothly into the 4:3 area (or drawn there pixel by pixel), the bars cleared round it.
#include "platform/sdl/renderer_presenter.h"

#include <algorithm>

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/machine/ega_colors.h"

namespace twl {

namespace {

// Rounds up for a >= 0 and b > 0: 1281 over 640 gives 3, while 0 gives 0, which the clamp in
// Enlarged lifts to 1.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

Result<std::unique_ptr<RendererPresenter>> RendererPresenter::Create(SDL_Window* window,
                                                                     ScaleMode mode) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING,
                                                                 kScreenWidth, kScreenHeight)
                                             : nullptr;
  if (texture == nullptr) {
    const Failure failure = Failed(SDL_GetError());
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    return failure;
  }
  // A renderer without scale modes draws in its own; the picture is there all the same.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return std::unique_ptr<RendererPresenter>(new RendererPresenter(renderer, texture, mode));
}

// The textures go first, because destroying a renderer also frees the textures that belong to it.
RendererPresenter::~RendererPresenter() {
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void RendererPresenter::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
}

// Returns a render target at least as large as the area where the limits allow, or nullptr, on
// which Show draws the plain texture instead. A 1280 x 960 area needs factors 2 and 3, so 1280 x
// 1050, which linear filtering then shrinks to fit.
SDL_Texture* RendererPresenter::Enlarged(const ViewArea& area) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 ||
      (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
    return nullptr;
  }
  const int limit_width = info.max_texture_width > 0 ? info.max_texture_width : 16384;
  const int limit_height = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  // Capping the factor, not the size, keeps the multiple whole: a limit of 16384 allows 25 times
  // 640, or 16000.
  const int width =
      kScreenWidth * std::clamp(CeilDiv(area.width, kScreenWidth), 1, limit_width / kScreenWidth);
  const int height = kScreenHeight * std::clamp(CeilDiv(area.height, kScreenHeight), 1,
                                                limit_height / kScreenHeight);
  if (enlarged_ != nullptr && width == enlarged_width_ && height == enlarged_height_) {
    return enlarged_;
  }
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  enlarged_width_ = width;
  enlarged_height_ = height;
  // A new target holds no picture yet, so Show must fill it even when the screen is unchanged.
  enlarged_current_ = false;
  if (enlarged_ != nullptr) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  return enlarged_;
}

bool RendererPresenter::Show(const Screen& screen, bool changed) {
  if (changed) {
    void* pixels = nullptr;
    int pitch = 0;
    enlarged_current_ = false;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    ScreenPixels(screen, PixelOrder::kArgb, static_cast<std::uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(texture_);
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const ViewArea area = FourByThreeArea(width, height);
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  SDL_Texture* shown = texture_;
  if (mode_ == ScaleMode::kSmooth) {
    if (SDL_Texture* enlarged = Enlarged(area)) {
      if (!enlarged_current_) {
        // Both target switches are made, so that the window is the target again whatever the
        // copy did.
        const bool into = SDL_SetRenderTarget(renderer_, enlarged) == 0;
        const bool copied = into && SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
        if (SDL_SetRenderTarget(renderer_, nullptr) != 0 || !copied) return false;
        enlarged_current_ = true;
      }
      shown = enlarged;
    }
  }
  // The bars around the 4:3 picture take the border colour, which palette entry 0 sets.
  const std::uint32_t border = EgaToRgb(screen.palette()[0]);
  if (SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(border >> 16),
                             static_cast<Uint8>(border >> 8), static_cast<Uint8>(border),
                             255) != 0 ||
      SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, shown, nullptr, &target) != 0) {
    return false;
  }
  // SDL tells of no failure to present.
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace twl
