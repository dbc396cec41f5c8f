// Showing the screen in the window: the 640 x 350 frame scaled into the largest 4:3 area of
// the window, centred, with bars in the border colour around it. Two ways: on the processor
// into the window's own surface, or through an SDL renderer (the GPU where there is one).
#pragma once

#include <cstdint>
#include <memory>

#include "numbers/result.h"
#include "platform/machine/screen.h"
#include "platform/sdl/window_settings.h"

struct SDL_Window;

namespace twl {

struct ViewArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest 4:3 area of a `width` x `height` window, centred.
ViewArea FourByThreeArea(int width, int height);

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows `screen`; `changed` is false when its pixels and palette are those shown last, so a
  // frame only needs to be put on the display again (after the window was uncovered). False
  // when the display did not take the frame (no surface, a lock or a drawing refused): the
  // caller shows it again, as changed, at its next chance.
  [[nodiscard]] virtual bool Show(const Screen& screen, bool changed) = 0;
  // The window changed size, or the display lost what it held: the next Show redraws all.
  virtual void Invalidate() = 0;
  // The size of the window in the pixels frames are drawn in.
  virtual void OutputSize(int& width, int& height) const = 0;
};

// The presenter that fits the display `window` is on (see renderer_choice.h), or a failure that
// says why there is none.
Result<std::unique_ptr<Presenter>> MakePresenter(SDL_Window* window, ScaleMode mode);

}  // namespace twl
