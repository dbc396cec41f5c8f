// The one window front end and screen the benchmarks share. Google Benchmark runs each
// benchmark function several times; opening the display afresh each time is slow and, on a
// busy X server, is sometimes refused, so the window is opened once for the whole run.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/machine/front_end.h"
#include "platform/machine/screen.h"
#include "platform/sdl/sdl_front_end.h"

namespace twl::bench {

struct BenchDisplay {
  Screen screen;
  std::unique_ptr<FrontEnd> window;  // nullptr when none could be opened
  std::string error;
};

// On SDL's dummy video driver unless SDL_VIDEODRIVER names another (x11 under Xvfb).
inline BenchDisplay& SharedDisplay() {
  static BenchDisplay display = [] {
    BenchDisplay opened;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Result<std::unique_ptr<FrontEnd>> window = MakeSdlFrontEnd("TWL bench");
    if (window) {
      opened.window = std::move(*window);
    } else {
      opened.error = window.message();
    }
    return opened;
  }();
  static const bool attached = [] {
    if (display.window) display.window->Attach(display.screen);
    return true;
  }();
  (void)attached;
  return display;
}

}  // namespace twl::bench
