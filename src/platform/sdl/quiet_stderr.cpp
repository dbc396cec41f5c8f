// Standard error redirected for a while, and put back.
#include "platform/sdl/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace twl {

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Not quieted (no /dev/null, no descriptor to spare) is only a noisier start.
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  // Put back, or every later message would go unseen; with both descriptors open only a signal
  // can stop it, and then it is tried again.
  while (dup2(saved_, STDERR_FILENO) < 0 && errno == EINTR) {
  }
  close(saved_);
}

}  // namespace twl
