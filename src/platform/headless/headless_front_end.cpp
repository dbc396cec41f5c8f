// The headless front end's virtual clock, key delivery and snapshots.
#include "platform/headless/headless_front_end.h"

#include <algorithm>
#include <cstdio>

#include "platform/headless/snapshot.h"

namespace twl {

// Plays a key script against a virtual clock that moves only in WaitKey and Sleep, so a run does
// not depend on the machine's speed. The script is consumed in order through next_, and a step
// falls due its delay after the last key was taken, so taking a key shifts the due times of what
// follows. PollKey, WaitKey and Sleep report the end of a run as a Stop: status 0 for a close, 3
// when the script or the program's patience runs out.
HeadlessFrontEnd::HeadlessFrontEnd(HeadlessOptions options) : options_(std::move(options)) {}

bool HeadlessFrontEnd::InputLeft() const {
  // Snapshots don't count: they give the program nothing to react to, so a script with only those
  // left is out of input.
  return std::any_of(
      options_.script.begin() + static_cast<std::ptrdiff_t>(next_), options_.script.end(),
      [](const ScriptStep& step) { return step.kind != ScriptStep::Kind::kSnapshot; });
}

Status HeadlessFrontEnd::EndIfClosed() {
  const std::vector<ScriptStep>& script = options_.script;
  // Looks ahead without consuming anything, so when no close is due the snapshots stay for
  // TakeDueSnapshots.
  std::size_t at = next_;
  while (at < script.size() && script[at].kind == ScriptStep::Kind::kSnapshot &&
         DueTime(script[at]) <= now_seconds_) {
    ++at;
  }
  if (at >= script.size() || script[at].kind != ScriptStep::Kind::kClose ||
      DueTime(script[at]) > now_seconds_) {
    return {};
  }
  TakeDueSnapshots();
  // Steps past the close, so a later call does not end the run on it again.
  next_ = at + 1;
  // Closing the display is switching the machine off, as closing the window is.
  return Stop::End(0);
}

void HeadlessFrontEnd::Snap(const std::string& name) {
  if (options_.snapshot_folder.empty() || screen_ == nullptr) return;
  if (!WriteSnapshot(*screen_, options_.snapshot_folder, options_.snapshot_prefix + name, beeps_,
                     now_seconds_)) {
    std::fprintf(stderr, "cannot write snapshot %s in %s\n", name.c_str(),
                 options_.snapshot_folder.c_str());
  }
}

void HeadlessFrontEnd::TakeDueSnapshots() {
  // Stops at the first key, close or later snapshot, so a snapshot behind an untaken key waits for
  // that key.
  while (next_ < options_.script.size()) {
    const ScriptStep& step = options_.script[next_];
    if (step.kind != ScriptStep::Kind::kSnapshot || DueTime(step) > now_seconds_) return;
    Snap(step.name);
    ++next_;
  }
}

Key HeadlessFrontEnd::TakeKey() {
  Key key = options_.script[next_].key;
  ++next_;
  // Due times restart here: after a key taken at 5 s, a step with a delay of 2 is due at 7 s.
  last_taken_seconds_ = now_seconds_;
  polls_without_time_ = 0;
  return key;
}

Outcome<std::optional<Key>> HeadlessFrontEnd::PollKey() {
  TakeDueSnapshots();
  if (const Status open = EndIfClosed(); !open) return open.stop();
  if (next_ < options_.script.size()) {
    const ScriptStep& step = options_.script[next_];
    if (step.kind == ScriptStep::Kind::kKey && DueTime(step) <= now_seconds_) {
      return std::optional<Key>(TakeKey());
    }
  }
  // Counted, not timed, so that a slow machine ends such a run where a fast one does.
  if (++polls_without_time_ > kMostPollsWithoutTime) {
    std::fprintf(stderr,
                 "headless run ended: %ld asks for a key without the clock moving, a loop that "
                 "never waits\n",
                 polls_without_time_ - 1);
    TakeDueSnapshots();
    return Stop::End(3);
  }
  return std::optional<Key>();
}

Outcome<Key> HeadlessFrontEnd::WaitKey() {
  for (;;) {
    TakeDueSnapshots();
    if (next_ >= options_.script.size()) return Stop::End(3);
    const ScriptStep& step = options_.script[next_];
    // The clock only moves forward: a step already overdue is handled at the present time. A
    // snapshot reached by this jump is written at the top of the next pass.
    if (DueTime(step) > now_seconds_) {
      now_seconds_ = DueTime(step);
      polls_without_time_ = 0;
    }
    if (step.kind == ScriptStep::Kind::kKey) return TakeKey();
    if (const Status open = EndIfClosed(); !open) return open.stop();
  }
}

Status HeadlessFrontEnd::Sleep(double seconds) {
  if (seconds > 0) {
    now_seconds_ += seconds;
    polls_without_time_ = 0;
  }
  if (const Status open = EndIfClosed(); !open) return open;
  // With the last key taken at 5 s and no input left, the run ends at the first Sleep that brings
  // the clock to 605 s or later.
  if (!InputLeft() && now_seconds_ >= last_taken_seconds_ + kIdleLimitSeconds) {
    TakeDueSnapshots();
    return Stop::End(3);
  }
  return {};
}

ChildEnvironment HeadlessFrontEnd::ChildEnv() {
  return {{"TWL_DISPLAY", "headless"},
          {"TWL_KEYS", options_.child_keys_path},
          {"TWL_SNAPSHOTS", options_.snapshot_folder},
          {"TWL_SNAPSHOT_PREFIX", options_.snapshot_prefix + "child-"}};
}

void HeadlessFrontEnd::Finish(int) {
  Snap("end");
}

}  // namespace twl
