// Opening the window: SDL's video on a real display (never a driver that shows nothing unless
// asked for), a window at the largest whole multiple of 640 x 480 that fits the desktop, and the
// presenter that fits the machine.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/presenter.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/sdl/window_settings.h"
#include "platform/sdl/x_error_watch.h"

namespace twl {

namespace {

// The 640 x 350 screen is shown at the 4:3 of the monitors it was made for.
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

constexpr const char* kNoDisplay =
    "cannot open a window: no display (set DISPLAY, or run with TWL_DISPLAY=headless)";

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// True when SDL_VIDEODRIVER (a comma-separated list) names `driver`.
bool DriverAskedFor(std::string_view driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked == nullptr) return false;
  std::string_view list = asked;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (SameName(list.substr(0, comma), driver)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// The largest whole multiple of 640 x 480 that fits the desktop's usable area.
int StartScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / kLogicalWidth, usable.h / kLogicalHeight));
}

std::string Reason(const char* what) {
  return std::string("cannot open a window: ") + what;
}

// The program's name as its messages begin ("twl" for the window titled "TWL").
std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Result<std::unique_ptr<FrontEnd>> MakeSdlFrontEnd(const std::string& title) {
  const Result<WindowSettings> settings = ReadWindowSettings();
  if (!settings) return settings.failure();
  // Presenting never waits for the display's vertical blank: frames are paced by time, so a
  // long drawing is not slowed down to the refresh rate.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Before SDL's video starts, so that its X connections keep to the watch to their end.
  XErrorWatch x_errors(LowerCase(title));
  int init_status = 0;
  {
    const QuietStandardError quiet;
    init_status = SDL_Init(SDL_INIT_VIDEO);
  }
  if (init_status != 0) return Failed(Reason(SDL_GetError()));
  // Without a display SDL quietly falls back to drivers that show nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  if (name.empty() ||
      ((SameName(name, "offscreen") || SameName(name, "dummy")) && !DriverAskedFor(name))) {
    SDL_Quit();
    return Failed(kNoDisplay);
  }
  const int scale = StartScale();
  // Hidden until its presenter is chosen: a renderer may have to open the window anew.
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kLogicalWidth * scale, kLogicalHeight * scale,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                           (settings->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window == nullptr) {
    const Failure failure = Failed(Reason(SDL_GetError()));
    SDL_Quit();
    return failure;
  }
  Result<std::unique_ptr<Presenter>> presenter = MakePresenter(window, settings->scale);
  if (!presenter) {
    SDL_DestroyWindow(window);
    SDL_Quit();
    return Failed(Reason(presenter.message().c_str()));
  }
  SDL_ShowWindow(window);
  return std::unique_ptr<FrontEnd>(std::make_unique<SdlFrontEnd>(
      window, std::move(*presenter), *settings, title, std::move(x_errors)));
}

}  // namespace twl
