// The registry of temporary files and the signal handler that removes them.
#include "export/output/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace twl::exporter {

namespace {

struct Slot {
  volatile std::sig_atomic_t used;
  char path[kCleanupPathBytes];
};

struct Registry {
  std::array<Slot, kCleanupSlots> slots;
  bool installed;
};

// The one piece of state outside the program's objects: a signal handler can reach nothing
// else. It is fixed in size (no allocation, which a handler may not do) and zero at start.
constinit Registry registry{};

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal_number) {
  for (Slot& slot : registry.slots) {
    if (slot.used) ::unlink(slot.path);
  }
  // The default action, taken when the handler returns and the signal is unblocked: the
  // program ends as that signal ends it.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void InstallHandler() {
  registry.installed = true;
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (const int signal_number : kSignals) {
    struct sigaction before {};
    if (::sigaction(signal_number, nullptr, &before) != 0) continue;
    if (before.sa_handler == SIG_IGN) continue;  // as `nohup` or the shell left it
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

int RegisterTemporaryFile(const std::string& path) {
  if (path.size() >= kCleanupPathBytes) return -1;
  if (!registry.installed) InstallHandler();
  for (std::size_t i = 0; i < registry.slots.size(); ++i) {
    Slot& slot = registry.slots[i];
    if (slot.used) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    // The path is whole before a handler can see the slot in use.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slot.used = 1;
    return static_cast<int>(i);
  }
  return -1;
}

void ReleaseTemporaryFile(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= registry.slots.size()) return;
  registry.slots[static_cast<std::size_t>(slot)].used = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace twl::exporter
