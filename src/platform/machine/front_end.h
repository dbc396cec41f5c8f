// The narrow seam between the machine and what shows it: a real window or a headless memory
// display with virtual time. Front ends show frames, deliver keys, tell time, sleep and beep.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/outcome.h"
#include "platform/machine/key.h"
#include "platform/machine/wait_kind.h"

namespace twl {

class Screen;

// Extra environment entries a child program is started with (name, value).
using ChildEnvironment = std::vector<std::pair<std::string, std::string>>;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The screen whose frames this front end shows; called once before anything else.
  virtual void Attach(const Screen& screen) = 0;
  // Shows the screen. Unless `waiting` is set, a front end may skip the frame when it presented
  // less than one display refresh ago; `waiting` is set whenever the program is about to wait.
  virtual void Present(bool waiting) = 0;
  // A key that has already arrived, or nothing. Never waits and never moves the clock. May end
  // the run (gives back the program's end).
  virtual Outcome<std::optional<Key>> PollKey() = 0;
  // Waits until a key arrives and returns it. May end the run (gives back the program's end).
  virtual Outcome<Key> WaitKey() = 0;
  // Seconds since the machine started, on this front end's clock.
  virtual double NowSeconds() = 0;
  // Sleeps (the window stays responsive; keys typed meanwhile are queued). May end the run.
  virtual Status Sleep(double seconds) = 0;
  // Called every few milliseconds while the machine waits on a device that is slow to answer
  // (a printer): takes in what has arrived without waiting (keys are queued) and ends the run
  // (gives back the program's end) once the display was closed.
  virtual Status AttendWhileBusy() { return {}; }
  // One short tone on the speaker.
  virtual void Beep() = 0;
  // Hides the display while a child program owns it, and shows it again afterwards.
  virtual void SetVisible(bool visible) = 0;
  // Environment entries for a child program so that it runs on a front end of the same kind.
  virtual ChildEnvironment ChildEnv() = 0;
  // Runs the child program `command` inside this process, for a front end that has no command
  // interpreter to start it with (a web page); false: the machine starts it through SHELL.
  virtual bool RunChildInProcess(std::string_view /*command*/) { return false; }
  // The program ends with `status`; the last frame is final (headless writes its end snapshot).
  virtual void Finish(int status) = 0;
  // What the program is doing, for a window's title ("NONAME.T^W - menu"). Front ends without
  // a title ignore it.
  virtual void SetStatus(const std::string& status) { (void)status; }
  // What the program does now ("menu", "drawing", "viewing", "spinning"), as it shows it in the
  // title. A front end that offers the keys that matter now (a web page's key bar) follows it.
  virtual void SetActivity(std::string_view activity) { (void)activity; }
  // The program is about to wait for the keyboard, for `kind`. Returns what the title should
  // say the program does while it waits ("menu", "typing"...), or "" to leave the title as it
  // is; the text stays valid until the next call.
  virtual std::string_view Awaiting(WaitKind kind) {
    (void)kind;
    return {};
  }
  // The keys the program's next key wait acts on (a menu's own table, in any order), or "" when
  // it does not say: a front end that offers keys to tap (a web page's key bar) offers only
  // these, not the letters of lines that only beep. Others ignore it.
  virtual void OfferKeys(std::string_view keys) { (void)keys; }
  // A design file was written or removed in the current folder. A front end that keeps the
  // folder somewhere of its own (a web page's storage) keeps the change now; others ignore it.
  virtual void FilesChanged() {}
};

}  // namespace twl
