// The window: opening it on the display, showing frames at most once per display refresh,
// delivering keys, sleeping without spinning, fullscreen, the screen-print key and closing.
#include "platform/sdl/sdl_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/ega_colors.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/sdl/frame_colors.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/screen_print.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_keys.h"

namespace twl {

namespace {

// The 640 x 350 screen is shown at the 4:3 of the monitors it was made for.
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;

// The last part of a pause is slept precisely by the system clock rather than by the event
// wait, whose time-out counts whole milliseconds and may run over by one or two of them.
constexpr auto kPreciseTail = std::chrono::milliseconds(3);

// Between frames shown while the program computes, at least this many times as long as showing
// one took: at most about one twentieth of the time goes to showing.
constexpr int kBusyShowShare = 20;

// How often a program that only polls the keyboard gets the display's events read.
constexpr auto kEventPumpInterval = std::chrono::milliseconds(1);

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

}  // namespace

std::unique_ptr<FrontEnd> MakeSdlFrontEnd(const std::string& title, std::string& error) {
  // Presenting never waits for the display's vertical blank: frames are rate-limited by time,
  // so a long drawing is not slowed down to the refresh rate.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  int init_status = 0;
  {
    const QuietStandardError quiet;
    init_status = SDL_Init(SDL_INIT_VIDEO);
  }
  if (init_status != 0) {
    error = Reason(SDL_GetError());
    return nullptr;
  }
  // Without a display SDL quietly falls back to drivers that show nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  if (name.empty() ||
      ((SameName(name, "offscreen") || SameName(name, "dummy")) && !DriverAskedFor(name))) {
    SDL_Quit();
    error = kNoDisplay;
    return nullptr;
  }
  const int scale = StartScale();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kLogicalWidth * scale, kLogicalHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    error = Reason(SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING,
                                                                 kScreenWidth, kScreenHeight)
                                             : nullptr;
  if (texture == nullptr) {
    error = Reason(SDL_GetError());
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlFrontEnd>(window, renderer, texture);
}

SdlFrontEnd::SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window), renderer_(renderer), texture_(texture) {
  SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
  // Letterboxed at 4:3 whatever the window's shape.
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    refresh_interval_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / mode.refresh_rate));
  }
  SDL_StartTextInput();
  beeper_ = std::make_unique<SdlBeeper>();
}

SdlFrontEnd::~SdlFrontEnd() {
  Finish(0);
  beeper_.reset();
  SDL_Quit();
}

void SdlFrontEnd::Finish(int) {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

bool SdlFrontEnd::FrameOutdated() const {
  if (window_ == nullptr || screen_ == nullptr) return false;
  return exposed_ || !texture_filled_ || screen_->generation() != texture_generation_;
}

void SdlFrontEnd::Show() {
  if (window_ == nullptr || screen_ == nullptr) return;
  const Clock::time_point started = Clock::now();
  // Palette changes only change the palette; colours are looked up here, once per frame.
  if (!texture_filled_ || screen_->generation() != texture_generation_) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      ConvertFrame(*screen_, static_cast<std::uint32_t*>(pixels), pitch);
      SDL_UnlockTexture(texture_);
      texture_generation_ = screen_->generation();
      texture_filled_ = true;
    }
  }
  // The bars around the 4:3 picture take the border colour, which palette entry 0 sets.
  const std::uint32_t border = EgaToRgb(screen_->palette()[0]);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(border >> 16),
                         static_cast<Uint8>(border >> 8), static_cast<Uint8>(border), 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  const Clock::time_point shown = Clock::now();
  show_cost_ = shown - started;
  last_shown_ = shown;
  exposed_ = false;
}

void SdlFrontEnd::ShowWhenDue(Clock::time_point deadline) {
  if (!FrameOutdated()) return;
  const Clock::time_point now = Clock::now();
  if (!exposed_ && now - last_shown_ < refresh_interval_) return;
  // A frame that would not be shown before the pause ends waits for the next Present, so a
  // slow display never lengthens a short pause.
  if (now + show_cost_ + kPreciseTail > deadline) return;
  Show();
}

void SdlFrontEnd::Present(bool waiting) {
  if (!FrameOutdated()) return;
  // A frame skipped here is shown by the next Present, Sleep or wait for a key once due.
  // While the program runs flat out (a long drawing), showing the growing picture may take only
  // a small share of the time, so a slow display (a software X server) cannot slow it down.
  const Clock::duration interval = std::max(refresh_interval_, show_cost_ * kBusyShowShare);
  if (!waiting && Clock::now() - last_shown_ < interval) return;
  Show();
}

void SdlFrontEnd::ToggleFullscreen() {
  if (window_ == nullptr) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
  exposed_ = true;
}

void SdlFrontEnd::HandleKeyDown(const SDL_Event& event) {
  const SDL_Keysym& keysym = event.key.keysym;
  const bool repeat = event.key.repeat != 0;
  const bool alt = (keysym.mod & KMOD_ALT) != 0;
  const bool modified = (keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT)) != 0;
  // The window's own keys are not passed to the program.
  if (alt && (keysym.scancode == SDL_SCANCODE_RETURN || keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
    if (!repeat) ToggleFullscreen();
    return;
  }
  if (keysym.scancode == SDL_SCANCODE_F11 && !modified) {
    if (!repeat) ToggleFullscreen();
    return;
  }
  // The screen-print key belongs to the machine, as it belonged to the BIOS.
  if (keysym.scancode == SDL_SCANCODE_PRINTSCREEN) {
    if (!repeat && screen_ != nullptr) SaveScreenPrint(*screen_);
    return;
  }
  if (std::optional<Key> key = PcKeyForKeyDown(keysym)) keys_.push_back(std::move(*key));
}

void SdlFrontEnd::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          exposed_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event);
      break;
    case SDL_TEXTINPUT:
      for (Key& key : PcKeysForText(event.text.text)) keys_.push_back(std::move(key));
      break;
    default:
      break;
  }
}

void SdlFrontEnd::HandleEvents(bool read_display) {
  // Reading the display's events costs a call to the X server; the events already queued
  // (typed keys the display has handed over, pushed events) cost only a look at the queue.
  if (read_display) SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    HandleEvent(event);
  }
  // Closing the window is switching the machine off.
  if (closed_) throw ProgramEnd{0};
}

std::optional<Key> SdlFrontEnd::PollKey() {
  // A drawing asks once a pass, tens of thousands of times a second, so the display itself is
  // asked for its events at most once a millisecond, which no typist can notice.
  const Clock::time_point now = Clock::now();
  const bool read_display = now - last_pumped_ >= kEventPumpInterval;
  if (read_display) last_pumped_ = now;
  HandleEvents(read_display);
  if (keys_.empty()) return std::nullopt;
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key SdlFrontEnd::WaitKey() {
  for (;;) {
    HandleEvents();
    if (!keys_.empty()) {
      Key key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    // A wait always shows the latest frame, and shows it again when the window is uncovered.
    if (FrameOutdated()) Show();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 1000) != 0) HandleEvent(event);
  }
}

int SdlFrontEnd::WaitBudgetMs(Clock::time_point deadline) const {
  using std::chrono::milliseconds;
  const Clock::time_point now = Clock::now();
  Clock::duration budget = deadline - now - kPreciseTail;
  const Clock::time_point frame_due = last_shown_ + refresh_interval_;
  if (FrameOutdated() && frame_due + show_cost_ + kPreciseTail <= deadline) {
    budget = std::min(budget, std::max<Clock::duration>(frame_due - now, milliseconds(1)));
  }
  return static_cast<int>(std::chrono::duration_cast<milliseconds>(budget).count());
}

void SdlFrontEnd::Sleep(double seconds) {
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(0.0, seconds)));
  for (;;) {
    HandleEvents();
    ShowWhenDue(deadline);
    // Waits for events until the pause ends or the next frame is due, whichever comes first.
    const int budget_ms = WaitBudgetMs(deadline);
    if (budget_ms < 1) break;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, budget_ms) != 0) HandleEvent(event);
  }
  std::this_thread::sleep_until(deadline);
}

double SdlFrontEnd::NowSeconds() {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

void SdlFrontEnd::Beep() {
  beeper_->Beep();
}

void SdlFrontEnd::SetVisible(bool visible) {
  if (window_ == nullptr) return;
  if (visible) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    exposed_ = true;
  } else {
    SDL_HideWindow(window_);
  }
  SDL_PumpEvents();
}

}  // namespace twl
