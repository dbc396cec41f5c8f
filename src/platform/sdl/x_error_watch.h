// The window's end however it goes away on an X display. Closed by the window manager, the
// window sends SDL's close event; destroyed by another client, or gone with the connection to
// the X server, it would instead meet the X library's own handlers, which end the process with
// status 1 and a message. While a watch lives, the program handles those itself:
// - the window's destruction, and every error that says it no longer exists (BadWindow,
//   BadDrawable: from the program's requests, or from SDL's own wake-up call on its second
//   connection, which the server may take after the program destroyed the window on closing),
//   mark the window gone, which the front end takes for a close; errors about a window already
//   gone pass silently;
// - SDL's questions about the window's parent when the window moves meet a window that is gone
//   in two races that are nobody's fault: a frame the window manager destroyed (one it put the
//   window into, as a raw display event told), or, just after the window's own end, a parent
//   SDL never got; those pass silently too;
// - any other error is a fault the program does not expect: each kind (error and request) is
//   reported once on standard error ("twl: X error ..."), and the program goes on;
// - a lost connection (the client killed, the server ended) once the window is watched leaves
//   nothing to show and nothing that may still be asked of X: the program ends there with
//   status 0, as a closed window does, without another call to X. Lost before, it is a window
//   that could not be opened: a message and status 1.
#pragma once

#include <string>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace twl {

class XErrorWatch {
 public:
  // Installs the handlers; `program` names the program in reports ("twl"). Made before SDL's
  // video starts, so that SDL, which puts back the handlers it found when its video ends, puts
  // back these, and the answers the X server still gives while SDL closes its connections come
  // here too. The X library keeps one set of handlers for the process, so one watch lives at a
  // time; it puts back the handlers it found when it ends (after SDL's video has ended).
  explicit XErrorWatch(std::string program);
  ~XErrorWatch();
  XErrorWatch(XErrorWatch&& other) noexcept;
  XErrorWatch& operator=(XErrorWatch&&) = delete;
  XErrorWatch(const XErrorWatch&) = delete;
  XErrorWatch& operator=(const XErrorWatch&) = delete;

  // Watches `window` when X shows it (on any other display nothing is watched).
  void Watch(SDL_Window* window);
  // Takes note of a raw display event (SDL_SYSWMEVENT) that tells of the window's destruction,
  // or of the frame the window manager put it into.
  void Notice(const SDL_SysWMmsg& message) const;
  // True once the watched window was destroyed or the X server said it no longer exists.
  bool WindowGone() const;
  // Before SDL destroys a window that is gone: SDL hides a window first and, when it takes it
  // for mapped (asked about a window that no longer exists, it may), waits for the news that
  // it is unmapped, which a window destroyed by another client does not always bring, so the
  // wait would last for ever. This queues that news, without a call to the X server.
  void SettleGoneWindow() const;

 private:
  bool installed_ = false;
};

}  // namespace twl
