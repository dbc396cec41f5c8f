// The headless front end: the screen lives in memory, time is virtual and keys come from a key
// script. Waiting moves the clock at once; asking for a key without waiting never does. A
// close in the script ends the run as closing a window does, once the clock has reached it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/machine/front_end.h"

namespace twl {

struct HeadlessOptions {
  std::vector<ScriptStep> script;
  std::string snapshot_folder;  // empty: no snapshots
  std::string snapshot_prefix;  // "child-" for a child program
  std::string child_keys_path;  // the script a child program reads (TWL_CHILD_KEYS)
};

class HeadlessFrontEnd : public FrontEnd {
 public:
  explicit HeadlessFrontEnd(HeadlessOptions options);

  void Attach(const Screen& screen) override { screen_ = &screen; }
  void Present(bool) override {}
  Outcome<std::optional<Key>> PollKey() override;
  Outcome<Key> WaitKey() override;
  double NowSeconds() override { return now_seconds_; }
  Status Sleep(double seconds) override;
  // A close in the script that is due ends the run here; a real wait moves no virtual clock.
  Status AttendWhileBusy() override { return EndIfClosed(); }
  void Beep() override { ++beeps_; }
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override;
  void Finish(int status) override;

  int beeps() const { return beeps_; }

  // A run that has run out of keys ends this long after the last key (a spinning design
  // waits for nothing).
  static constexpr double kIdleLimitSeconds = 600;
  // A run that asks this often for a key without its clock moving or a key arriving is caught
  // in a loop that never waits, and ends as a run whose script ran out does. The longest legal
  // work, a drawing of 32767 passes (of up to 16 colours each), asks once a pass: 32767 times;
  // every other wait moves the clock.
  static constexpr long kMostPollsWithoutTime = 1L << 20;

 private:
  // True while keys or a close are still to come.
  bool InputLeft() const;
  // Ends the run (exit status 0) when the next step, past the snapshots due now, is a close
  // that is due; those snapshots are taken first.
  Status EndIfClosed();
  double DueTime(const ScriptStep& step) const { return last_taken_seconds_ + step.delay_seconds; }
  // Writes the snapshots that are due now, in script order.
  void TakeDueSnapshots();
  Key TakeKey();
  void Snap(const std::string& name);

  HeadlessOptions options_;
  const Screen* screen_ = nullptr;
  std::size_t next_ = 0;  // the next step of the script
  double now_seconds_ = 0;
  double last_taken_seconds_ = 0;
  long polls_without_time_ = 0;  // PollKey calls since the clock last moved or a key came
  int beeps_ = 0;
};

}  // namespace twl
