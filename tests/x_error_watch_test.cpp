// The watch on the X errors, on a real X display (skipped without one; window_x_errors_test.sh
// runs these on a display of its own): a window another client destroys is gone, whether the
// program hears of it by the destruction or by the errors its requests meet; SDL's questions
// about a parent that is gone (a window manager's frame, or none after the window's end) are no
// fault; other errors are reported once for each kind and the program goes on; a lost connection
// ends the program with the status of a close once the window is watched, and as a failed start
// before.
#include "platform/sdl/x_error_watch.h"

#include <gtest/gtest.h>

// Before the X library's headers, which define names (Status) that the helpers use.
#include "test_support.h"
// After the test framework: the X library's headers define names (None, Bool) that it uses.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace twl::testkit {
namespace {

// A hidden SDL window on the X display, watched as the program watches its own (the watch made
// before SDL's video starts and ended after it), and a second connection: another client.
class XErrorWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A death test's child runs the test afresh, with connections of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    other_ = XOpenDisplay(nullptr);
    if (other_ == nullptr) GTEST_SKIP() << "no X display";
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("X error watch", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(window_, &info), SDL_TRUE) << SDL_GetError();
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display_ = info.info.x11.display;
    x_window_ = info.info.x11.window;
    watch_.Watch(window_);
  }

  void TearDown() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
    if (other_ != nullptr) XCloseDisplay(other_);
  }

  void DestroyedByAnotherClient() {
    XDestroyWindow(other_, x_window_);
    XSync(other_, False);
  }

  // What the front end does with the raw display events that have arrived.
  void HandleEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0) {
      if (event.syswm.msg != nullptr) watch_.Notice(*event.syswm.msg);
    }
  }

  ScopedEnv video_{"SDL_VIDEODRIVER", "x11"};
  XErrorWatch watch_{"twl"};
  Display* other_ = nullptr;
  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;
  Window x_window_ = 0;
};

TEST_F(XErrorWatchTest, TheWindowsDestructionByAnotherClientIsItsEnd) {
  HandleEvents();
  EXPECT_FALSE(watch_.WindowGone());
  DestroyedByAnotherClient();
  XSync(display_, False);
  HandleEvents();
  EXPECT_TRUE(watch_.WindowGone());
}

TEST_F(XErrorWatchTest, ErrorsAboutTheGoneWindowSayItIsGoneAndNothingMore) {
  testing::internal::CaptureStderr();
  DestroyedByAnotherClient();
  XMapWindow(display_, x_window_);   // BadWindow
  XFreePixmap(display_, x_window_);  // BadPixmap, about the window already gone
  XSync(display_, False);
  EXPECT_TRUE(watch_.WindowGone());
  // The news SDL waits for when it hides a window it takes for mapped, so that it closes the
  // gone window without waiting for ever (the hidden window here brings no such news itself).
  watch_.SettleGoneWindow();
  XEvent unmapped;
  EXPECT_TRUE(XCheckTypedWindowEvent(display_, x_window_, UnmapNotify, &unmapped));
  // SDL's own requests about the gone window as it closes it, and the answers to SDL's wake-up
  // calls, which come when it closes its connections, are as quiet.
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_Quit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// SDL answers each move or resize of the window by asking for the window's parent and then
// translating coordinates from that parent. Asked about a move that came just before another
// client destroyed the window, the first question fails (about the window, which is gone) and
// the second names a parent that SDL never got: the end of a window, not a fault.
TEST_F(XErrorWatchTest, SdlsAnswerToAMoveOfAWindowSinceDestroyedIsQuiet) {
  HandleEvents();
  testing::internal::CaptureStderr();
  XMoveWindow(other_, x_window_, 10, 20);
  DestroyedByAnotherClient();
  HandleEvents();
  EXPECT_TRUE(watch_.WindowGone());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A window manager puts the window into a frame of its own and destroys the frame when it likes
// (once it has taken the window out of it); SDL may still ask about the frame it last heard of.
TEST_F(XErrorWatchTest, QuestionsAboutAFrameTheWindowManagerDestroyedAreQuiet) {
  const Window root = DefaultRootWindow(other_);
  const Window frame = XCreateSimpleWindow(other_, root, 0, 0, 100, 80, 0, 0, 0);
  XReparentWindow(other_, x_window_, frame, 4, 20);
  XSync(other_, False);
  XSync(display_, False);
  HandleEvents();
  XReparentWindow(other_, x_window_, root, 0, 0);
  XDestroyWindow(other_, frame);
  XSync(other_, False);
  testing::internal::CaptureStderr();
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, frame, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  XSync(display_, False);
  EXPECT_FALSE(watch_.WindowGone());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(XErrorWatchTest, OtherErrorsAreReportedOnceForEachKindAndTheProgramGoesOn) {
  const Window stray =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display_, stray);
  testing::internal::CaptureStderr();
  XMapWindow(display_, stray);  // BadWindow about a window that is not the program's
  XMapWindow(display_, stray);
  XFreePixmap(display_, stray);  // BadPixmap
  XSync(display_, False);
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(watch_.WindowGone());
  watch_.SettleGoneWindow();  // a window that lives is left to bring its own news
  XEvent unmapped;
  EXPECT_FALSE(XCheckTypedWindowEvent(display_, x_window_, UnmapNotify, &unmapped));
  EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 2) << reports;
  EXPECT_NE(reports.find("twl: X error BadWindow"), std::string::npos) << reports;
  EXPECT_NE(reports.find("request 8.0"), std::string::npos) << reports;  // X_MapWindow
  EXPECT_NE(reports.find("twl: X error BadPixmap"), std::string::npos) << reports;
  EXPECT_NE(reports.find("request 54.0"), std::string::npos) << reports;  // X_FreePixmap
}

TEST_F(XErrorWatchTest, ALostConnectionEndsTheProgramAsAClose) {
  EXPECT_EXIT(
      {
        XKillClient(other_, x_window_);  // the connection that holds the window
        XSync(other_, False);
        XSync(display_, False);
        std::exit(3);
      },
      testing::ExitedWithCode(0), "^$");
}

TEST(XErrorWatchWithoutWindowTest, AConnectionLostBeforeTheWindowIsWatchedIsAFailedStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const XErrorWatch watch("twl");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) GTEST_SKIP() << "no X display";
  EXPECT_EXIT(
      {
        close(ConnectionNumber(display));
        XSync(display, False);
        std::exit(3);
      },
      testing::ExitedWithCode(1),
      "^twl: cannot open a window: the X server closed the connection\n$");
  XCloseDisplay(display);
}

}  // namespace
}  // namespace twl::testkit
