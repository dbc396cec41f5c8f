// The window front end's own work, on SDL's dummy video driver with events pushed as a user's:
// keys as the PC gave them, the screen-print key and its numbered pictures, closing the window,
// and the colours a frame is shown in.
#include "platform/sdl/sdl_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/machine/ega_colors.h"
#include "platform/machine/screen.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/screen_print.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

class SdlFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }

  // Opens the window (afresh), with the settings the environment now holds.
  void Reopen() {
    front_end_.reset();
    Result<std::unique_ptr<FrontEnd>> opened = MakeSdlFrontEnd("TWL");
    ASSERT_TRUE(opened) << opened.message();
    front_end_ = std::move(*opened);
    front_end_->Attach(screen_);
  }

  // Opens the window afresh with the environment variable `name` set to `value`. The variable
  // changes, and changes back, while no window is open: SDL's threads read the environment.
  void ReopenWith(const char* name, const char* value) {
    front_end_.reset();
    setting_.reset();
    setting_.emplace(name, value);
    Reopen();
  }

  // Pushing an event does not change SDL's own keyboard state, so the Shift, Ctrl, Alt and lock
  // keys meant to be held or on are given in mod.
  void PushKeyDown(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  void PushText(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // copy() adds no terminating zero, so the text must be strictly shorter than the buffer to
    // leave room for the one event{} put there.
    ASSERT_LT(utf8.size(), sizeof event.text.text);
    utf8.copy(event.text.text, utf8.size());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // Every key that has arrived, in order.
  std::vector<Key> TakeKeys() {
    std::vector<Key> keys;
    for (;;) {
      const Outcome<std::optional<Key>> key = front_end_->PollKey();
      // Two things end the list: a call that was stopped and a poll that found no key. The caller
      // cannot tell them apart, so an empty list does not by itself show that the front end is
      // still running.
      if (!key || !*key) break;
      keys.push_back(**key);
    }
    return keys;
  }

  ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
  Screen screen_;
  std::optional<ScopedEnv> setting_;  // put back after the window below has closed
  std::unique_ptr<FrontEnd> front_end_;
};

// Control characters come as CharKey, the rest as ScanKey. Ctrl with a letter gives its place in
// the alphabet, whatever Caps Lock says: A is 1, C is 3, Z is 26. Function keys count up from a
// base for each modifier: F1 to F10 are 59 to 68, Shift starts at 84, Ctrl at 94 (F2 is 95) and
// Alt at 104 (F3 is 106). F11 and F12 stand outside these runs.
TEST_F(SdlFrontEndTest, KeysWithoutTextArriveAsThePcGaveThem) {
  const struct {
    SDL_Scancode scancode;
    SDL_Keycode sym;
    Uint16 mod;
    Key expected;
  } cases[] = {
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, CharKey(13)},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, CharKey(13)},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, CharKey(8)},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, CharKey(27)},
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, CharKey(9)},
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, ScanKey(15)},
      {SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, CharKey(1)},
      {SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL | KMOD_CAPS, CharKey(3)},
      {SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL, CharKey(26)},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, ScanKey(59)},
      {SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, ScanKey(68)},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, ScanKey(84)},
      {SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL, ScanKey(95)},
      {SDL_SCANCODE_F3, SDLK_F3, KMOD_LALT, ScanKey(106)},
      {SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, ScanKey(134)},
      {SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT, ScanKey(135)},
      {SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, ScanKey(71)},
      {SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, ScanKey(72)},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, ScanKey(73)},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, ScanKey(75)},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, ScanKey(77)},
      {SDL_SCANCODE_END, SDLK_END, KMOD_NONE, ScanKey(79)},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, ScanKey(80)},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, ScanKey(81)},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, ScanKey(82)},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, ScanKey(83)},
      // The keypad is the cursor block while Num Lock is off.
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, ScanKey(72)},
      {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, ScanKey(83)},
  };
  for (const auto& c : cases) {
    PushKeyDown(c.scancode, c.sym, c.mod);
    // The queue is emptied after each press, so a press that gives no key or two keys fails at its
    // own row instead of shifting the rows after it.
    EXPECT_EQ(TakeKeys(), std::vector<Key>{c.expected}) << SDL_GetScancodeName(c.scancode);
  }
}

// SDL reports a typed character twice, as a key press and as text. If both were passed on, each
// letter would arrive double. Keypad 8 is here with Num Lock on; with it off the same key is the
// cursor key of the test above.
TEST_F(SdlFrontEndTest, KeysThatTypeTextGiveOnlyTheirCharacter) {
  // The key press of a character key gives nothing; its text gives the character.
  const struct {
    SDL_Scancode scancode;
    SDL_Keycode sym;
    Uint16 mod;
  } presses[] = {
      {SDL_SCANCODE_T, SDLK_t, KMOD_NONE},
      {SDL_SCANCODE_T, SDLK_t, KMOD_CAPS},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE},
  };
  for (const auto& p : presses) {
    PushKeyDown(p.scancode, p.sym, p.mod);
    EXPECT_TRUE(TakeKeys().empty()) << SDL_GetScancodeName(p.scancode);
  }
  const struct {
    std::string text;
    std::vector<Key> expected;
  } texts[] = {
      {"t", {CharKey('t')}},
      {"T", {CharKey('T')}},
      {"8", {CharKey('8')}},
      {"ab", {CharKey('a'), CharKey('b')}},
      {"\xC3\xA9", {CharKey(130)}},      // é
      {"\xC3\x9F", {CharKey(225)}},      // ß
      {"\xC2\xA7", {CharKey(21)}},       // §
      {"\xE2\x96\x91", {CharKey(176)}},  // ░
      {"\xE2\x82\xAC", {}},              // € is not in code page 437
      {"x\xE2\x82\xAC"
       "y",
       {CharKey('x'), CharKey('y')}},
  };
  for (const auto& t : texts) {
    PushText(t.text);
    // One text event may hold several characters, and each becomes its own key with its code page
    // 437 number. A character without such a number is dropped alone: the x and y around the euro
    // sign still arrive.
    EXPECT_EQ(TakeKeys(), t.expected) << t.text;
  }
}

TEST_F(SdlFrontEndTest, TheWindowsOwnKeysAreNotPassedOn) {
  TempDir dir;
  // Screen prints go to the current directory, so it is moved to the temporary one before any
  // event is handled. Being declared after dir, cwd is also destroyed before it.
  ScopedCurrentDirectory cwd(dir.path());
  PushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
  PushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);  // and back from fullscreen
  PushKeyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE);
  // The pushes above only queue the events; this call handles them. The picture can therefore be
  // looked for only after it.
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_TRUE(FileExists(dir.File("SCREEN01.PNG")));
}

TEST_F(SdlFrontEndTest, CtrlF5SavesTheScreenAsPrtScDoes) {
  TempDir dir;
  ScopedCurrentDirectory cwd(dir.path());
  PushKeyDown(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL);
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_TRUE(FileExists(dir.File("SCREEN01.PNG")));
  EXPECT_FALSE(FileExists(dir.File("SCREEN01-4x3.PNG")));  // only when asked for
  // Either Ctrl key will do, and Shift held with it makes no difference.
  PushKeyDown(SDL_SCANCODE_F5, SDLK_F5, KMOD_RCTRL | KMOD_LSHIFT);
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_TRUE(FileExists(dir.File("SCREEN02.PNG")));
  // F5 alone and with Alt are the program's keys.
  PushKeyDown(SDL_SCANCODE_F5, SDLK_F5, KMOD_NONE);
  PushKeyDown(SDL_SCANCODE_F5, SDLK_F5, KMOD_LALT | KMOD_LCTRL);
  // F5 alone is 59 + 4 = 63. With both Alt and Ctrl held, Alt decides: 104 + 4 = 108, and no
  // picture is saved.
  EXPECT_EQ(TakeKeys(), (std::vector<Key>{ScanKey(63), ScanKey(108)}));
  EXPECT_FALSE(FileExists(dir.File("SCREEN03.PNG")));
}

TEST_F(SdlFrontEndTest, TheMachinesCapsLockDecidesTheCaseOfLetters) {
  // title() is reached through the concrete class. The pointer form of the cast gives null on a
  // mismatch, which the next line checks; the reference form used in other tests would throw.
  auto* window = dynamic_cast<SdlFrontEnd*>(front_end_.get());
  ASSERT_NE(window, nullptr);
  front_end_->SetStatus("NONAME.T^W - menu");
  PushText("t");
  EXPECT_EQ(TakeKeys(), std::vector<Key>{CharKey('t')});
  EXPECT_EQ(window->title(), "TWL - NONAME.T^W - menu");
  // Caps Lock on (the desktop's switches with it): letters turn, Shift turns them back.
  PushKeyDown(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_CAPS);
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_EQ(window->title(), "TWL - NONAME.T^W - menu - CAPS");
  PushText("T");  // the desktop already turned it
  PushText("1,");
  // The desktop's Caps Lock and the machine's are both on here, so the T that the desktop already
  // raised must not be turned a second time. Digits and punctuation have no case and pass
  // unchanged.
  EXPECT_EQ(TakeKeys(), (std::vector<Key>{CharKey('T'), CharKey('1'), CharKey(',')}));
  PushKeyDown(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_NONE);
  PushText("t");
  EXPECT_EQ(TakeKeys(), std::vector<Key>{CharKey('t')});
  EXPECT_EQ(window->title(), "TWL - NONAME.T^W - menu");
}

TEST_F(SdlFrontEndTest, CapsLockCanStartOn) {
  ReopenWith("TWL_CAPSLOCK", "on");
  EXPECT_EQ(dynamic_cast<SdlFrontEnd&>(*front_end_).title(), "TWL - CAPS");
  // The desktop's Caps Lock is off: the machine's alone turns the letters.
  PushKeyDown(SDL_SCANCODE_T, SDLK_t, KMOD_NONE);
  PushText("t");
  PushKeyDown(SDL_SCANCODE_T, SDLK_t, KMOD_LSHIFT);
  PushText("T");
  EXPECT_EQ(TakeKeys(), (std::vector<Key>{CharKey('T'), CharKey('t')}));
}

TEST_F(SdlFrontEndTest, AWindowSettingItDoesNotTakeIsAnError) {
  front_end_.reset();
  const struct {
    const char* name;
    const char* value;
  } wrong[] = {
      {"TWL_SCALE", "blurry"},
      {"TWL_FULLSCREEN", "yes"},
      {"TWL_CAPSLOCK", "1"},
      {"TWL_SCREEN_PRINT_ASPECT", "16:9"},
  };
  for (const auto& w : wrong) {
    ScopedEnv setting(w.name, w.value);
    const Result<std::unique_ptr<FrontEnd>> opened = MakeSdlFrontEnd("TWL");
    ASSERT_FALSE(opened) << w.name;
    const std::string& error = opened.message();
    EXPECT_NE(error.find(w.name), std::string::npos) << error;
    EXPECT_NE(error.find(w.value), std::string::npos) << error;
  }
}

// The screen's position of text cell (row, column) in the window's points, at its centre.
void CellCentre(SDL_Window* window, int row, int column, int& x, int& y) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // The picture may not fill the window, so the position is worked out inside the 4:3 area and
  // then moved by that area's corner.
  const ViewArea area = FourByThreeArea(width, height);
  // Rows and columns count from 1, so taking off half a cell gives the centre: column 30 lies 29.5
  // column widths from the left edge.
  x = area.x + static_cast<int>((column - 0.5) * area.width / kTextColumns);
  y = area.y + static_cast<int>((row - 0.5) * area.height / kTextRows);
}

TEST_F(SdlFrontEndTest, AClickOnAMenuLineTypesItsLetter) {
  screen_.SetMode(DisplayMode::kGraphics);
  EXPECT_TRUE(screen_.SetCursor(7, 22));
  screen_.Print(" (T) = Triangle Rotate Function");
  SDL_Window* window = dynamic_cast<SdlFrontEnd&>(*front_end_).window();
  const auto click = [&](int row, int column, Uint8 button) {
    int x = 0;
    int y = 0;
    CellCentre(window, row, column, x, y);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    event.button.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  // The text starts at column 22 and is 31 characters long, so it ends at column 52. Column 30
  // falls on the "r" of Triangle: the whole line answers to the click, not just the "(T)".
  click(7, 30, SDL_BUTTON_LEFT);
  EXPECT_EQ(TakeKeys(), std::vector<Key>{CharKey('T')});
  click(7, 30, SDL_BUTTON_RIGHT);
  click(9, 30, SDL_BUTTON_LEFT);
  // None of these types anything: the right button, a row with no text, and a column left of where
  // the menu line starts.
  click(7, 10, SDL_BUTTON_LEFT);
  EXPECT_TRUE(TakeKeys().empty());
}

TEST_F(SdlFrontEndTest, KeysTypedDuringAPauseAreQueued) {
  PushText("q");
  PushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE);
  EXPECT_TRUE(front_end_->Sleep(0.01));
  EXPECT_EQ(front_end_->WaitKey(), CharKey('q'));
  // Text and keys without text come out in the order they were pushed, with the pause in between
  // losing neither.
  EXPECT_EQ(front_end_->WaitKey(), CharKey(27));
}

TEST_F(SdlFrontEndTest, ClosingTheWindowEndsTheProgramFromEveryWait) {
  const struct {
    const char* name;
    Status (*call)(FrontEnd&);
  } waits[] = {
      {"PollKey", [](FrontEnd& f) { return f.PollKey().status(); }},
      {"WaitKey", [](FrontEnd& f) { return f.WaitKey().status(); }},
      {"Sleep", [](FrontEnd& f) { return f.Sleep(0.005); }},
  };
  for (const auto& wait : waits) {
    // SDL can announce a close in two ways, as a quit event or as a close event of the window.
    // Each wait must obey both.
    for (const bool by_window_event : {false, true}) {
      SDL_Event event{};
      if (by_window_event) {
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_CLOSE;
      } else {
        event.type = SDL_QUIT;
      }
      // The previous pass closed its window, so each pass needs a new one. The events are pushed
      // after this, so that they meet the new front end.
      Reopen();
      PushText("k");  // a key typed before the close does not save the program
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      // The "k" is ahead of the close in the queue, yet even PollKey must report the end. A front
      // end that returned the first key it found, without looking at the events behind it, would
      // fail here.
      const Status waited = wait.call(*front_end_);
      ASSERT_FALSE(waited) << wait.name << " returned after the window closed";
      // Closing the window is an ordinary end with exit status 0, not an error.
      ASSERT_TRUE(waited.stop().is_end()) << wait.name;
      EXPECT_EQ(waited.stop().status(), 0) << wait.name;
    }
  }
}

// A presenter that refuses the frames it is told to, and notes what it was asked to show.
class RefusingPresenter : public Presenter {
 public:
  RefusingPresenter(std::vector<bool> taken, std::vector<bool>& asked)
      : taken_(std::move(taken)), asked_(asked) {}
  bool Show(const Screen&, bool changed) override {
    const bool taken = asked_.size() >= taken_.size() || taken_[asked_.size()];
    asked_.push_back(changed);
    return taken;
  }
  void Invalidate() override {}
  void OutputSize(int& width, int& height) const override {
    width = 640;
    height = 480;
  }

 private:
  std::vector<bool> taken_;  // whether the display takes the first, second, ... frame
  std::vector<bool>& asked_;
};

TEST_F(SdlFrontEndTest, AFrameTheDisplayDidNotTakeIsShownAgain) {
  front_end_.reset();
  const struct {
    const char* what;
    std::vector<bool> taken;
    bool change;  // the screen changes after the first frame shown; else the window is uncovered
    std::vector<bool> asked;  // the `changed` of every frame asked for
  } cases[] = {
      {"a refused first frame", {false, true}, true, {true, true, true}},
      {"a refused changed frame", {true, false, true}, true, {true, true, true}},
      {"a refused frame once uncovered",
       {true, false, false, true},
       false,
       {true, false, false, false}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("TWL", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::vector<bool> asked;
    SdlFrontEnd front_end(window, std::make_unique<RefusingPresenter>(c.taken, asked), {}, "TWL",
                          XErrorWatch("twl"));
    Screen screen;
    front_end.Attach(screen);
    // Each wait shows the frame when it is outdated; one the display took is not shown again.
    const auto wait = [&front_end](int times) {
      for (int i = 0; i < times; ++i) front_end.Present(true);
    };
    wait(3);
    if (c.change) {
      screen.Print("A");
    } else {
      SDL_Event uncovered{};
      uncovered.type = SDL_WINDOWEVENT;
      uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
      ASSERT_EQ(SDL_PushEvent(&uncovered), 1);
      ASSERT_TRUE(front_end.PollKey());
    }
    wait(3);
    EXPECT_EQ(asked, c.asked) << c.what;
  }
}

// Reads a PNG back as 8-bit RGB.
std::vector<std::uint8_t> ReadPng(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  // The format is set between the two libpng calls: the first fills in the picture's size and its
  // own format, and PNG_IMAGE_SIZE below works from the format chosen here, three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rgb;
}

std::uint32_t RgbAt(const std::vector<std::uint8_t>& rgb, int x, int y) {
  // Rows are taken to be kScreenWidth pixels long, so this suits only pictures of that width.
  // Pixel (5, 10) starts at byte (10 x 640 + 5) x 3 = 19215. The result is 0xRRGGBB.
  const std::size_t i = (static_cast<std::size_t>(y) * kScreenWidth + x) * 3;
  return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

TEST_F(SdlFrontEndTest, ScreenPrintSavesWhatTheScreenShowsUnderTheFirstFreeNumber) {
  TempDir dir;
  ScopedCurrentDirectory cwd(dir.path());
  // Number 1 is taken whatever its case; 3 is taken too.
  WriteFile(dir.File("screen01.png"), "old");
  WriteFile(dir.File("SCREEN03.PNG"), "old");
  screen_.SetMode(DisplayMode::kGraphics);
  screen_.DrawLine(0, 10, 639, 10, 14);
  EXPECT_TRUE(screen_.SetPaletteEntry(3, 4));
  screen_.DrawLine(100, 0, 100, 349, 3);
  EXPECT_TRUE(
      screen_.SetPaletteEntry(0, 1));  // the background is drawn through the palette as well

  PushKeyDown(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE);
  EXPECT_FALSE(front_end_->PollKey()->has_value());
  PushKeyDown(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE);
  EXPECT_FALSE(front_end_->PollKey()->has_value());

  EXPECT_EQ(ReadFile(dir.File("screen01.png")), "old");
  EXPECT_EQ(ReadFile(dir.File("SCREEN03.PNG")), "old");
  // With 1 and 3 taken, the first print gets number 2 and the second skips to 4. Both were made of
  // the same screen, so the same three points are checked in each.
  for (const char* name : {"SCREEN02.PNG", "SCREEN04.PNG"}) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> rgb = ReadPng(dir.File(name), width, height);
    ASSERT_FALSE(rgb.empty()) << name;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 350);
    // The three points lie on the horizontal line, on the vertical line and on neither. An EGA
    // colour has a strong bit (AA) and a weak bit (55) for each of red, green and blue: 62 = 32 +
    // 16 + 8 + 4 + 2 has all but strong blue, hence FF, FF, 55.
    EXPECT_EQ(RgbAt(rgb, 5, 10), 0xFFFF55u) << name;     // attribute 14, colour 62
    EXPECT_EQ(RgbAt(rgb, 100, 200), 0xAA0000u) << name;  // attribute 3, colour 4
    EXPECT_EQ(RgbAt(rgb, 5, 200), 0x0000AAu) << name;    // attribute 0, colour 1
  }
  EXPECT_EQ(NextScreenPrintName(), "SCREEN05.PNG");
}

TEST_F(SdlFrontEndTest, ScreenPrintKeepsA4By3CopyOnRequest) {
  ReopenWith("TWL_SCREEN_PRINT_ASPECT", "4:3");
  TempDir dir;
  ScopedCurrentDirectory cwd(dir.path());
  // A 4:3 copy of number 1 left behind keeps number 1 taken.
  WriteFile(dir.File("SCREEN01-4x3.PNG"), "old");
  screen_.SetMode(DisplayMode::kGraphics);
  screen_.DrawLine(0, 100, 639, 100, 15);
  PushKeyDown(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL);
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_EQ(ReadFile(dir.File("SCREEN01-4x3.PNG")), "old");
  int width = 0;
  int height = 0;
  ASSERT_FALSE(ReadPng(dir.File("SCREEN02.PNG"), width, height).empty());
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
  const std::vector<std::uint8_t> tall = ReadPng(dir.File("SCREEN02-4x3.PNG"), width, height);
  ASSERT_FALSE(tall.empty());
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // The one-pixel line is 480 / 350 rows high in the copy, scaled as the window scales.
  double weight = 0;
  for (int y = 0; y < 480; ++y)
    weight += tall[(static_cast<std::size_t>(y) * 640 + 320) * 3] / 255.0;
  EXPECT_NEAR(weight, 480.0 / 350, 0.02);
}

TEST(ScreenPrintTest, GivesUpWhenAllNinetyNineNamesAreTaken) {
  TempDir dir;
  ScopedCurrentDirectory cwd(dir.path());
  EXPECT_EQ(ScreenPrintName(7), "SCREEN07.PNG");
  for (int number = 1; number <= kLastScreenPrintNumber; ++number) {
    // Empty files are enough: a name is taken because the file exists, whatever it holds.
    WriteFile(dir.File(ScreenPrintName(number)), "");
  }
  EXPECT_EQ(NextScreenPrintName(), "");
  Screen screen;
  // With no name free, saving reports an empty name as well.
  EXPECT_EQ(SaveScreenPrint(screen), "");
}

TEST(FrameColorsTest, EveryAttributeIsShownInItsPaletteColor) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  const int colors[16] = {0, 9, 18, 27, 36, 45, 54, 63, 7, 56, 20, 1, 2, 3, 4, 5};
  for (int attribute = 0; attribute < 16; ++attribute) {
    EXPECT_TRUE(screen.SetPaletteEntry(attribute, colors[attribute]));
    screen.DrawLine(attribute * 40, 0, attribute * 40 + 39, 0, attribute);
  }
  // Rows of the frame may be padded: the pitch is the texture's, not the width.
  constexpr int kPitchPixels = kScreenWidth + 8;
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kPitchPixels) * kScreenHeight, 0);
  ScreenPixels(screen, PixelOrder::kArgb, frame.data(), kPitchPixels * 4);
  for (int attribute = 0; attribute < 16; ++attribute) {
    EXPECT_EQ(frame[static_cast<std::size_t>(attribute * 40 + 20)],
              0xFF000000u | EgaToRgb(colors[attribute]))
        << "attribute " << attribute;
  }
  EXPECT_EQ(frame[static_cast<std::size_t>(kPitchPixels) * 349 + 639], 0xFF000000u);
  EXPECT_EQ(frame[static_cast<std::size_t>(kScreenWidth)], 0u);  // the padding is left alone
}

}  // namespace
}  // namespace twl::testkit
