// The window front end: the screen shown in an SDL2 window at 4:3, keys as the PC gave them
// (with a Caps Lock of the machine's own), menu lines that a click chooses, the real clock, the
// speaker through SDL audio, and a title that tells what the program is doing.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "numbers/result.h"
#include "platform/machine/front_end.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/window_settings.h"
#include "platform/sdl/x_error_watch.h"

struct SDL_Window;
union SDL_Event;

namespace twl {

class SdlBeeper;

// A window on the display, or a failure that says in one line why none can be opened (or why a
// window setting holds a value it does not take). `title` names the program ("TWL").
Result<std::unique_ptr<FrontEnd>> MakeSdlFrontEnd(const std::string& title);

class SdlFrontEnd : public FrontEnd {
 public:
  // Takes a window and its presenter that are already open, and the watch on the X errors
  // installed before SDL's video started (see MakeSdlFrontEnd).
  SdlFrontEnd(SDL_Window* window, std::unique_ptr<Presenter> presenter,
              const WindowSettings& settings, std::string title, XErrorWatch x_errors);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void Attach(const Screen& screen) override { screen_ = &screen; }
  void Present(bool waiting) override;
  Outcome<std::optional<Key>> PollKey() override;
  Outcome<Key> WaitKey() override;
  double NowSeconds() override;
  Status Sleep(double seconds) override;
  Status AttendWhileBusy() override;
  void Beep() override;
  void SetVisible(bool visible) override;
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int status) override;
  void SetStatus(const std::string& status) override;
  // What the title says while the program waits: the wait as the screen shows it ("menu",
  // "question", "typing", "reading").
  std::string_view Awaiting(WaitKind kind) override;

  // The window's title as it stands ("TWL - NONAME.T^W - menu - CAPS").
  const std::string& title() const { return shown_title_; }
  SDL_Window* window() const { return window_; }

 private:
  using Clock = std::chrono::steady_clock;

  // Handles every event that has arrived; the program's end once the window is closed or gone.
  Status HandleEvents(bool read_display = true);
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_Event& event);
  void HandleText(const char* utf8);
  void HandleClick(int x, int y);
  Key TakeKey();
  bool FrameOutdated() const;
  // Shows the frame now: converts it again only when the screen changed since the last one.
  void Show();
  // Shows an outdated frame when one is due: a display refresh after the last, or at once after
  // the program took a key, so the key's effect is seen within one refresh.
  void ShowWhenDue();
  void ToggleFullscreen();
  // Milliseconds to wait for an event at most: until `deadline`, or sooner when a frame is due.
  int WaitBudgetMs(Clock::time_point deadline) const;
  void UpdateTitle();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  WindowSettings settings_;
  std::unique_ptr<SdlBeeper> beeper_;
  const Screen* screen_ = nullptr;
  std::string awaited_activity_;  // what Awaiting last said
  std::deque<Key> keys_;
  std::string program_title_;
  std::string status_;
  std::string shown_title_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_shown_{};
  Clock::time_point next_frame_{};   // when the next frame is due, one refresh after the last
  Clock::time_point last_pumped_{};  // when the display's events were last read by PollKey
  Clock::duration refresh_interval_ = std::chrono::microseconds(16667);
  Clock::duration show_cost_{};  // how long showing the last frame took
  std::uint64_t shown_generation_ = 0;
  bool shown_once_ = false;
  bool exposed_ = true;
  bool key_taken_ = false;  // the program took a key since the last frame was shown
  bool closed_ = false;
  bool fullscreen_ = false;
  bool caps_lock_ = false;          // the machine's own Caps Lock
  bool desktop_caps_lock_ = false;  // the desktop's, which the typed text already follows
  bool caps_lock_settled_ = false;  // set once the machine's Caps Lock took its start state
  // Last, so that it outlives SDL_Quit: the X server may still answer about the window then.
  XErrorWatch x_errors_;
};

}  // namespace twl
