// Temporary files removed when the program is ended by SIGINT, SIGTERM or SIGHUP: an export
// writes beside its target and renames at the end, and an interrupted one must not leave its
// hidden `.NAME.twl-PID-XXXXXX` behind. The handler only unlinks the registered paths
// (async-signal-safe calls) and then ends the program by the signal's own default action, so the
// caller sees the signal as it was sent. A signal ignored when the first file is registered
// (`nohup`) stays ignored.
#pragma once

#include <signal.h>

#include <cstddef>
#include <string>

namespace twl::exporter {

// Room for this many temporary files at once, each a path of fewer than kCleanupPathBytes bytes.
constexpr std::size_t kCleanupSlots = 1024;  // a tiled template holds all its pages at once
constexpr std::size_t kCleanupPathBytes = 1024;

// Registers `path` for removal on those signals (installing the handler the first time). The
// slot, or -1 when the registry is full or the path too long (the caller then does not keep the
// file).
int RegisterTemporaryFile(const std::string& path);

// SIGINT, SIGTERM and SIGHUP held back for a scope (one that arrives meanwhile acts at its
// end): a file made and registered, or a set of files put in place, is never cut in two.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal_number);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

// Forgets the file of `slot` (renamed into place or removed): a later signal leaves it alone.
void ReleaseTemporaryFile(int slot);

}  // namespace twl::exporter
