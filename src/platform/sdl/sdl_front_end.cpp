// The window at work: frames shown at each display refresh and at once after a key, keys
// delivered (the machine's own Caps Lock applied), clicks on menu lines, sleeping without
// spinning, fullscreen, the screen-print keys, the title and closing.
#include "platform/sdl/sdl_front_end.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>
#include <thread>

#include "platform/front_end_kit/awaited_state.h"
#include "platform/front_end_kit/menu_click.h"
#include "platform/machine/screen.h"
#include "platform/sdl/screen_print.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_keys.h"

namespace twl {

namespace {

// The last part of a pause is slept precisely by the system clock rather than by the event
// wait, whose time-out counts whole milliseconds and may run over by one or two of them.
constexpr auto kPreciseTail = std::chrono::milliseconds(3);

// Between frames shown while the program computes, at least this many times as long as showing
// one took: at most about one twentieth of the time goes to showing.
constexpr int kBusyShowShare = 20;

// How often a program that only polls the keyboard gets the display's events read.
constexpr auto kEventPumpInterval = std::chrono::milliseconds(1);

// The system may let a sleep run over by its timer slack (50 us unless asked): at a pause of
// 5 ms that alone would be 1 %. A slack of one microsecond keeps pauses to their length.
constexpr unsigned long kTimerSlackNs = 1000;

}  // namespace

SdlFrontEnd::SdlFrontEnd(SDL_Window* window, std::unique_ptr<Presenter> presenter,
                         const WindowSettings& settings, std::string title, XErrorWatch x_errors)
    : window_(window),
      presenter_(std::move(presenter)),
      settings_(settings),
      program_title_(std::move(title)),
      fullscreen_(settings.fullscreen),
      caps_lock_(settings.caps_lock_on),
      caps_lock_settled_(settings.caps_lock_on),
      x_errors_(std::move(x_errors)) {
  x_errors_.Watch(window_);
  SDL_SetWindowMinimumSize(window_, 320, 240);
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    refresh_interval_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / mode.refresh_rate));
  }
  if (fullscreen_) SDL_ShowCursor(SDL_DISABLE);
  prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);
  SDL_StartTextInput();
  beeper_ = std::make_unique<SdlBeeper>();
  UpdateTitle();
}

SdlFrontEnd::~SdlFrontEnd() {
  Finish(0);
  beeper_.reset();
  SDL_Quit();
}

void SdlFrontEnd::Finish(int) {
  presenter_.reset();
  if (window_ != nullptr) {
    x_errors_.SettleGoneWindow();
    SDL_DestroyWindow(window_);
  }
  window_ = nullptr;
}

void SdlFrontEnd::SetStatus(const std::string& status) {
  status_ = status;
  UpdateTitle();
}

std::string_view SdlFrontEnd::Awaiting(WaitKind kind) {
  if (screen_ == nullptr) return {};
  awaited_activity_ = AwaitedOnScreen(*screen_, kind).activity;
  return awaited_activity_;
}

void SdlFrontEnd::UpdateTitle() {
  std::string title = program_title_;
  if (!status_.empty()) title += " - " + status_;
  if (caps_lock_) title += " - CAPS";
  if (title == shown_title_ || window_ == nullptr) return;
  shown_title_ = title;
  SDL_SetWindowTitle(window_, shown_title_.c_str());
}

bool SdlFrontEnd::FrameOutdated() const {
  if (window_ == nullptr || screen_ == nullptr) return false;
  return exposed_ || !shown_once_ || screen_->generation() != shown_generation_;
}

void SdlFrontEnd::Show() {
  if (window_ == nullptr || screen_ == nullptr || !presenter_) return;
  const Clock::time_point started = Clock::now();
  const bool changed = !shown_once_ || screen_->generation() != shown_generation_;
  // A frame the display did not take stays outdated, so that it is shown, whole, with the
  // next frame that is due.
  if (presenter_->Show(*screen_, changed)) {
    shown_generation_ = screen_->generation();
    shown_once_ = true;
    exposed_ = false;
  }
  const Clock::time_point shown = Clock::now();
  show_cost_ = shown - started;
  // Frames keep the display's cadence; one that fell behind by more than a refresh starts it
  // afresh rather than hurrying to catch up.
  const Clock::time_point scheduled = next_frame_ + refresh_interval_;
  next_frame_ = scheduled < started ? started + refresh_interval_
                                    : std::min(scheduled, started + refresh_interval_);
  last_shown_ = shown;
  key_taken_ = false;
}

void SdlFrontEnd::ShowWhenDue() {
  if (!FrameOutdated()) return;
  if (exposed_ || key_taken_ || Clock::now() >= next_frame_) Show();
}

void SdlFrontEnd::Present(bool waiting) {
  if (!FrameOutdated()) return;
  // A frame skipped here is shown by the next Present, Sleep or wait for a key once due.
  // While the program runs flat out (a long drawing), showing the growing picture may take only
  // a small share of the time, so a slow display (a software X server) cannot slow it down.
  // A key the program took is answered at once.
  const Clock::duration interval = std::max(refresh_interval_, show_cost_ * kBusyShowShare);
  if (!waiting && !key_taken_ && Clock::now() - last_shown_ < interval) return;
  Show();
}

void SdlFrontEnd::ToggleFullscreen() {
  if (window_ == nullptr) return;
  // A switch the display refuses leaves the window, and the pointer, as they were.
  const bool wanted = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = wanted;
  SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
  exposed_ = true;
}

void SdlFrontEnd::HandleKeyDown(const SDL_Event& event) {
  const SDL_Keysym& keysym = event.key.keysym;
  const bool repeat = event.key.repeat != 0;
  const bool alt = (keysym.mod & KMOD_ALT) != 0;
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  const bool modified = (keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_ALT)) != 0;
  desktop_caps_lock_ = (keysym.mod & KMOD_CAPS) != 0;
  if (keysym.scancode == SDL_SCANCODE_CAPSLOCK) {
    // The machine's Caps Lock follows the key; until the first key it takes the desktop's
    // state (the key event already carries the state the key has just switched to).
    if (!repeat) caps_lock_ = caps_lock_settled_ ? !caps_lock_ : desktop_caps_lock_;
    caps_lock_settled_ = true;
    UpdateTitle();
    return;
  }
  if (!caps_lock_settled_) {
    caps_lock_ = desktop_caps_lock_;
    caps_lock_settled_ = true;
    UpdateTitle();
  }
  // The window's own keys are not passed to the program.
  if (alt && (keysym.scancode == SDL_SCANCODE_RETURN || keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
    if (!repeat) ToggleFullscreen();
    return;
  }
  if (keysym.scancode == SDL_SCANCODE_F11 && !modified) {
    if (!repeat) ToggleFullscreen();
    return;
  }
  // The screen-print keys belong to the machine, as PrtSc belonged to the BIOS. Desktops take
  // PrtSc for their own screenshots, so Ctrl+F5 does the same.
  if (keysym.scancode == SDL_SCANCODE_PRINTSCREEN ||
      (keysym.scancode == SDL_SCANCODE_F5 && ctrl && !alt)) {
    if (!repeat && screen_ != nullptr) {
      // A print that cannot be saved (a full disk, a folder gone) does nothing, as the PC's
      // print key did without a printer: the program is not told of it, so it has no name.
      SaveScreenPrint(*screen_, {settings_.screen_print_four_by_three, settings_.scale});
    }
    return;
  }
  if (std::optional<Key> key = PcKeyForKeyDown(keysym)) keys_.push_back(std::move(*key));
}

void SdlFrontEnd::HandleText(const char* utf8) {
  // The typed text already follows the desktop's Caps Lock; the machine's own decides instead.
  const bool flip = caps_lock_ != desktop_caps_lock_;
  for (Key& key : PcKeysForText(utf8)) {
    if (flip) FlipLetterCase(key);
    keys_.push_back(std::move(key));
  }
}

void SdlFrontEnd::HandleClick(int x, int y) {
  if (screen_ == nullptr || !presenter_) return;
  // Mouse positions count the window's points; frames are drawn in its pixels.
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  int output_width = 0;
  int output_height = 0;
  presenter_->OutputSize(output_width, output_height);
  if (window_width <= 0 || window_height <= 0) return;
  const double px = static_cast<double>(x) * output_width / window_width;
  const double py = static_cast<double>(y) * output_height / window_height;
  const ViewArea area = FourByThreeArea(output_width, output_height);
  if (px < area.x || py < area.y || px >= area.x + area.width || py >= area.y + area.height) return;
  if (const std::optional<unsigned char> letter =
          MenuKeyAtPoint(*screen_, (px - area.x) * kScreenWidth / area.width,
                         (py - area.y) * kScreenHeight / area.height)) {
    keys_.push_back(CharKey(*letter));
  }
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (presenter_) presenter_->Invalidate();
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          exposed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // The desktop's Caps Lock is known once the window has the keyboard.
          if (!caps_lock_settled_) {
            caps_lock_ = (SDL_GetModState() & KMOD_CAPS) != 0;
            desktop_caps_lock_ = caps_lock_;
            caps_lock_settled_ = true;
            UpdateTitle();
          }
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (presenter_) presenter_->Invalidate();
      exposed_ = true;
      break;
    case SDL_SYSWMEVENT:
      if (event.syswm.msg != nullptr) x_errors_.Notice(*event.syswm.msg);
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) HandleClick(event.button.x, event.button.y);
      break;
    default:
      break;
  }
}

Status SdlFrontEnd::HandleEvents(bool read_display) {
  // Reading the display's events costs a call to the X server; the events already queued
  // (typed keys the display has handed over, pushed events) cost only a look at the queue.
  if (read_display) SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    HandleEvent(event);
  }
  // Closing the window is switching the machine off, and so is its going away otherwise.
  if (closed_ || x_errors_.WindowGone()) return Stop::End(0);
  return {};
}

Key SdlFrontEnd::TakeKey() {
  Key key = std::move(keys_.front());
  keys_.pop_front();
  key_taken_ = true;
  return key;
}

Outcome<std::optional<Key>> SdlFrontEnd::PollKey() {
  // A drawing asks once a pass, tens of thousands of times a second, so the display itself is
  // asked for its events at most once a millisecond, which no typist can notice.
  const Clock::time_point now = Clock::now();
  const bool read_display = now - last_pumped_ >= kEventPumpInterval;
  if (read_display) last_pumped_ = now;
  if (const Status handled = HandleEvents(read_display); !handled) return handled.stop();
  if (keys_.empty()) return std::optional<Key>();
  return std::optional<Key>(TakeKey());
}

Outcome<Key> SdlFrontEnd::WaitKey() {
  for (;;) {
    if (const Status handled = HandleEvents(); !handled) return handled.stop();
    if (!keys_.empty()) return TakeKey();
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
  if (FrameOutdated() && next_frame_ < deadline) {
    budget = std::min(budget, std::max<Clock::duration>(next_frame_ - now, milliseconds(1)));
  }
  return static_cast<int>(std::chrono::duration_cast<milliseconds>(budget).count());
}

Status SdlFrontEnd::Sleep(double seconds) {
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(0.0, seconds)));
  for (;;) {
    if (const Status handled = HandleEvents(); !handled) return handled;
    // A frame due during the pause is shown in it; the rotation's pauses run against a running
    // deadline, so the time a frame takes is made up by the pauses that follow.
    ShowWhenDue();
    // Waits for events until the pause ends or the next frame is due, whichever comes first.
    const int budget_ms = WaitBudgetMs(deadline);
    if (budget_ms < 1) break;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, budget_ms) != 0) HandleEvent(event);
  }
  std::this_thread::sleep_until(deadline);
  return {};
}

Status SdlFrontEnd::AttendWhileBusy() {
  // While a printer keeps the program waiting, a close still ends it, typed keys are queued
  // and an uncovered window is drawn again.
  if (const Status handled = HandleEvents(); !handled) return handled;
  ShowWhenDue();
  return {};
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
