// The directory list: matching entries in 18-column fields, four to a row, then the free bytes.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/machine/code_page.h"
#include "platform/machine/dos_names.h"
#include "platform/machine/machine.h"

namespace twl {

namespace {

std::string PadRight(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// The 18-column field of one entry: name in 8, "." and extension in 4, "<DIR> " or 6 blanks.
std::string EntryField(const std::string& name, bool directory) {
  const std::string upper = DosUpper(name);
  const std::size_t dot = upper.find('.');
  const std::string base = upper.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : upper.substr(dot + 1);
  std::string field = PadRight(base, 8);
  field += dot == std::string::npos ? "    " : "." + PadRight(extension, 3);
  field += directory ? "<DIR> " : "      ";
  return field;
}

}  // namespace

Status Machine::ListDirectory(std::string_view pattern) {
  // The pattern may name a directory before its wildcard part ("SUB\*.T^W").
  const std::string text(pattern);
  const std::size_t slash = text.find_last_of("/\\");
  const std::string directory_name = slash == std::string::npos ? "" : text.substr(0, slash);
  const std::string wildcard = slash == std::string::npos ? text : text.substr(slash + 1);
  std::string directory = ".";
  if (!directory_name.empty()) {
    const Outcome<std::string> resolved = ResolveDosPath(directory_name);
    if (!resolved) return resolved.stop();
    directory = *resolved;
  }

  EndLine();
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) {
    return Fail(errno == ENOENT || errno == ENOTDIR ? ErrorCode::kPathNotFound
                                                    : FileErrorCode(errno));
  }
  int shown = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string host_name = entry->d_name;
    if (host_name == "." || host_name == "..") continue;
    // Names are UTF-8 here and code page text on the machine; one the code page cannot show is
    // left out, as are names DOS could not hold.
    const std::optional<std::string> name = Utf8ToCodePage(host_name);
    if (!name || !IsDosFileName(*name) || !MatchesDosPattern(*name, wildcard)) continue;
    struct stat info {};
    const std::string path = directory + "/" + host_name;
    if (::stat(path.c_str(), &info) != 0) continue;
    if (screen_.cursor_column() + 17 >= kTextColumns) EndLine();
    PrintText(EntryField(*name, S_ISDIR(info.st_mode)));
    ++shown;
  }
  ::closedir(dir);
  if (shown == 0) return Fail(ErrorCode::kFileNotFound);

  EndLine();
  struct statvfs space {};
  unsigned long long free_bytes = 0;
  if (::statvfs(directory.c_str(), &space) == 0) {
    free_bytes = static_cast<unsigned long long>(space.f_bavail) * space.f_frsize;
  }
  PrintText(" " + std::to_string(free_bytes) + " Bytes free");
  EndLine();
  return {};
}

}  // namespace twl
