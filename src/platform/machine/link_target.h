// Where a write to a path really goes: a symbolic link is followed to the file it names, so a
// file replaced under that path is the link's target and the link itself stays.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace twl {

// `path` with every symbolic link at its end followed (relative links from the link's folder),
// up to the 40 links the system follows; the last path may not exist yet. Nothing when the
// links loop or one cannot be read.
std::optional<std::string> FollowLinks(std::string path);

// A file none of whose write permissions is set is marked read-only, as DOS's attribute marked
// it: no user, root included, replaces or deletes it, though root's writes pass the system's
// own checks (the designer's saves and the export both keep it). Any write bit set, the system
// decides.
bool MarkedReadOnly(const struct stat& info);

}  // namespace twl
