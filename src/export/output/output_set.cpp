// Putting a set of files in place together.
#include "export/output/output_set.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "export/output/signal_cleanup.h"

namespace twl::exporter {

namespace {

// A name beside `path` for its old file while the set is put in place, named as this run's
// temporary files are (so that a later run removes it should this one be killed).
std::string SetAsideName(const std::string& path, int number) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "o%05d", number % 100000);
  return folder + "." + base + ".twl-" + std::to_string(::getpid()) + "-" + suffix;
}

// A file moved aside: where it stood, and where it waits.
struct Aside {
  std::string path;
  std::string waiting;
};

}  // namespace

Done PutInPlaceTogether(std::vector<std::unique_ptr<OutputFile>>& files,
                        const std::vector<std::string>& stale) {
  const EndingSignalsHeld held;
  std::vector<Aside> aside;
  std::vector<std::string> placed;  // targets the new set took, in order
  int number = 0;
  const auto undo = [&](const std::string& message) {
    // The new files out of the way, then the old ones back where they stood.
    for (const std::string& target : placed) ::unlink(target.c_str());
    for (auto it = aside.rbegin(); it != aside.rend(); ++it) {
      std::rename(it->waiting.c_str(), it->path.c_str());
    }
    return Failed(message);
  };
  for (const std::string& page : stale) {
    const std::string waiting = SetAsideName(page, number++);
    if (std::rename(page.c_str(), waiting.c_str()) != 0) {
      if (errno == ENOENT) continue;
      return undo("cannot remove " + page +
                  ", a page of an earlier template: " + std::strerror(errno));
    }
    aside.push_back({page, waiting});
  }
  for (const std::unique_ptr<OutputFile>& file : files) {
    const std::string target = file->target_path();
    if (file->temporary_path().empty()) continue;  // written directly
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
      const std::string waiting = SetAsideName(target, number++);
      if (std::rename(target.c_str(), waiting.c_str()) != 0) {
        return undo("cannot replace " + file->path() + ": " + std::strerror(errno));
      }
      aside.push_back({target, waiting});
    }
    if (const Done in_place = file->PutInPlace(); !in_place) {
      return undo(file->path() + ": " + in_place.message());
    }
    placed.push_back(target);
  }
  for (const Aside& old : aside) ::unlink(old.waiting.c_str());
  return {};
}

}  // namespace twl::exporter
