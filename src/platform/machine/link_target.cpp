// Following symbolic links to the file a write replaces.
#include "platform/machine/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

namespace twl {

std::optional<std::string> FollowLinks(std::string path) {
  constexpr int kMostLinks = 40;  // as many as the system follows in one path
  // The inclusive bound gives one pass more than the links allowed, so the path reached through
  // the 40th link is still examined and returned.
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // The spare byte exposes truncation: a link that grew since lstat fills the buffer and is
    // refused below.
    std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    if (target.starts_with('/')) {
      path = target;
    } else {
      const std::size_t slash = path.rfind('/');
      // From "a/b/link" naming "../c" this makes "a/b/../c"; dots stay for the system to resolve.
      path = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + target;
    }
  }
  return std::nullopt;
}

bool MarkedReadOnly(const struct stat& info) {
  // Mode 0444 counts as marked, 0464 does not.
  return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace twl
