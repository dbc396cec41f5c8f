// The window's settings, from environment variables: full screen at start, how the screen is
// scaled, whether the emulated Caps Lock starts on, and a 4:3 copy of every screen print.
#pragma once

#include "numbers/result.h"
#include "platform/front_end_kit/frame_scaler.h"

namespace twl {

struct WindowSettings {
  bool fullscreen = false;                  // TWL_FULLSCREEN=1
  ScaleMode scale = ScaleMode::kSmooth;     // TWL_SCALE=smooth|nearest
  bool caps_lock_on = false;                // TWL_CAPSLOCK=on
  bool screen_print_four_by_three = false;  // TWL_SCREEN_PRINT_ASPECT=4:3
};

// The settings the environment names, or a failure that says in one line why when a variable
// holds a value it does not take.
Result<WindowSettings> ReadWindowSettings();

}  // namespace twl
