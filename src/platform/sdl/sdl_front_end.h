// The window front end: the screen shown in an SDL2 window at 4:3, keys as the PC gave them,
// the real clock, and the speaker through SDL audio.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/front_end.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace twl {

class SdlBeeper;

// A window on the display, or nullptr and a one-line reason in `error` when none can be opened.
std::unique_ptr<FrontEnd> MakeSdlFrontEnd(const std::string& title, std::string& error);

class SdlFrontEnd : public FrontEnd {
 public:
  // Takes a window, renderer and texture that are already open (see MakeSdlFrontEnd).
  SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void Attach(const Screen& screen) override { screen_ = &screen; }
  void Present(bool waiting) override;
  std::optional<Key> PollKey() override;
  Key WaitKey() override;
  double NowSeconds() override;
  void Sleep(double seconds) override;
  void Beep() override;
  void SetVisible(bool visible) override;
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int status) override;

 private:
  using Clock = std::chrono::steady_clock;

  // Handles every event that has arrived; throws ProgramEnd once the window is closed.
  void HandleEvents(bool read_display = true);
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_Event& event);
  bool FrameOutdated() const;
  // Shows the frame now: converts it again only when the screen changed since the last one.
  void Show();
  // Shows an outdated frame once a display refresh has passed since the last one, when that
  // can be done before `deadline`.
  void ShowWhenDue(Clock::time_point deadline);
  void ToggleFullscreen();
  // Milliseconds to wait for an event at most: until `deadline`, or sooner when a frame is due.
  int WaitBudgetMs(Clock::time_point deadline) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<SdlBeeper> beeper_;
  const Screen* screen_ = nullptr;
  std::deque<Key> keys_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_shown_{};
  Clock::time_point last_pumped_{};  // when the display's events were last read by PollKey
  Clock::duration refresh_interval_ = std::chrono::microseconds(16667);
  Clock::duration show_cost_{};  // how long showing the last frame took
  std::uint64_t texture_generation_ = 0;
  bool texture_filled_ = false;
  bool exposed_ = true;
  bool closed_ = false;
  bool fullscreen_ = false;
};

}  // namespace twl
