// A front end that shows nothing and is never typed on: the machine of a drawing made only to
// be run (the page's warm-up of the drawing code), whose screen nobody sees.
#pragma once

#include "platform/machine/front_end.h"

namespace twl {

class QuietFrontEnd : public FrontEnd {
 public:
  void Attach(const Screen&) override {}
  void Present(bool) override {}
  Outcome<std::optional<Key>> PollKey() override { return std::optional<Key>(); }
  // Nobody types here: a wait for a key ends the run.
  Outcome<Key> WaitKey() override { return Stop::End(0); }
  double NowSeconds() override { return 0; }
  Status Sleep(double) override { return {}; }
  void Beep() override {}
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}
};

}  // namespace twl
