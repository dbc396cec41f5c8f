// The start attributes of the commands the machine starts (the printer's spooler, a child
// program): they get the ordinary signal defaults, not the machine's ignored broken pipe and
// file-size signals. A command that may have to be stopped gets a process group of its own.
#pragma once

#include <spawn.h>

#include <csignal>

namespace twl {

class DefaultSignalSpawnAttributes {
 public:
  explicit DefaultSignalSpawnAttributes(bool own_process_group = false) {
    posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (own_process_group) {
      flags |= POSIX_SPAWN_SETPGROUP;
      posix_spawnattr_setpgroup(&attributes_, 0);
    }
    posix_spawnattr_setflags(&attributes_, flags);
  }
  ~DefaultSignalSpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  DefaultSignalSpawnAttributes(const DefaultSignalSpawnAttributes&) = delete;
  DefaultSignalSpawnAttributes& operator=(const DefaultSignalSpawnAttributes&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

}  // namespace twl
