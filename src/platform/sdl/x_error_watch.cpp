// The X library's error and connection handlers, turned to the window's end (see the header).
#include "platform/sdl/x_error_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace twl {

namespace {

// What the handlers know. The X library calls them with nothing of the program's own and keeps
// one pair for the whole process, so this one record serves the process's one watch.
struct WatchRecord {
  std::string program;
  Display* display = nullptr;  // SDL's connection that holds the window
  Window window = 0;           // none until the window is watched
  std::vector<Window> frames;  // the windows the window manager put the window into
  bool window_gone = false;
  std::vector<std::pair<int, int>> reported;  // error and request codes already reported
  XErrorHandler previous_error = nullptr;
  XIOErrorHandler previous_connection = nullptr;
};

WatchRecord& Record() {
  static WatchRecord record;
  return record;
}

bool SaysNoSuchWindow(const XErrorEvent& error) {
  return error.error_code == BadWindow || error.error_code == BadDrawable;
}

// SDL answers each move or resize of the window by asking for the window's parent
// (XQueryTree) and then translating coordinates from that parent (XTranslateCoordinates), two
// questions with the X server free to change the windows between them. Either way they meet a
// window that no longer exists without any fault of the program:
// - the parent is a frame the window manager put the window into, and it destroys its frames
//   when it likes (the window taken out first, to another frame or back to the root);
// - the window itself is gone (destroyed by another client just after the move): the first
//   question fails and leaves the parent unset, so the second names whatever window id SDL
//   happened to hold.
bool IsParentQuestionRace(const WatchRecord& record, const XErrorEvent& error) {
  if (!SaysNoSuchWindow(error)) return false;
  if (std::find(record.frames.begin(), record.frames.end(), error.resourceid) !=
      record.frames.end()) {
    return true;
  }
  return record.window_gone && error.request_code == X_TranslateCoords;
}

int OnError(Display* display, XErrorEvent* error) {
  WatchRecord& record = Record();
  if (record.window != 0 && error->resourceid == record.window) {
    if (SaysNoSuchWindow(*error)) record.window_gone = true;
    if (record.window_gone) return 0;
  }
  if (IsParentQuestionRace(record, *error)) return 0;
  const std::pair<int, int> kind{error->error_code, error->request_code};
  if (std::find(record.reported.begin(), record.reported.end(), kind) != record.reported.end()) {
    return 0;
  }
  record.reported.push_back(kind);
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "%s: X error %s, request %d.%d, resource 0x%lx\n", record.program.c_str(),
               text, error->request_code, error->minor_code, error->resourceid);
  return 0;
}

// The connection is gone, and the window with it: the machine is switched off. Every further
// call to X would fail again (and the X library ends the process with status 1 once this
// returns), so the program ends here, with the status a closed window ends it with. What it
// has written is flushed; files and printer lines are complete as far as they were sent.
int OnConnectionLost(Display*) {
  const WatchRecord& record = Record();
  if (record.window == 0) {
    std::fprintf(stderr, "%s: cannot open a window: the X server closed the connection\n",
                 record.program.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

XErrorWatch::XErrorWatch(std::string program) : installed_(true) {
  WatchRecord& record = Record();
  record = WatchRecord{};
  record.program = std::move(program);
  record.previous_error = XSetErrorHandler(OnError);
  record.previous_connection = XSetIOErrorHandler(OnConnectionLost);
}

XErrorWatch::XErrorWatch(XErrorWatch&& other) noexcept
    : installed_(std::exchange(other.installed_, false)) {}

XErrorWatch::~XErrorWatch() {
  if (!installed_) return;
  WatchRecord& record = Record();
  XSetErrorHandler(record.previous_error);
  XSetIOErrorHandler(record.previous_connection);
  record = WatchRecord{};
}

void XErrorWatch::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!installed_ || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  Record().display = info.info.x11.display;
  Record().window = info.info.x11.window;
  // The window's destruction by another client reaches the program only as a raw event.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void XErrorWatch::Notice(const SDL_SysWMmsg& message) const {
  WatchRecord& record = Record();
  if (!installed_ || record.window == 0 || message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == DestroyNotify && event.xdestroywindow.window == record.window) {
    record.window_gone = true;
  }
  // A window manager frames the window each time it is shown: a short list.
  if (event.type == ReparentNotify && event.xreparent.window == record.window &&
      std::find(record.frames.begin(), record.frames.end(), event.xreparent.parent) ==
          record.frames.end()) {
    record.frames.push_back(event.xreparent.parent);
  }
}

bool XErrorWatch::WindowGone() const {
  return installed_ && Record().window_gone;
}

void XErrorWatch::SettleGoneWindow() const {
  const WatchRecord& record = Record();
  if (!WindowGone() || record.display == nullptr) return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = record.display;
  unmapped.xunmap.event = record.window;
  unmapped.xunmap.window = record.window;
  XPutBackEvent(record.display, &unmapped);
}

}  // namespace twl
