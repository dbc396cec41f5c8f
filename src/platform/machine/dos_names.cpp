// DOS name rules and their case-insensitive resolution on this system.
#include "platform/machine/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/machine/code_page.h"

namespace twl {

namespace {

// Checks names by the DOS rules and turns them into paths below the current directory. A name is
// split at its separators and every component checked before the disk is touched; then each is
// looked up in the directory found so far, exact spelling first. Lookups compare in code page
// text, while the path is built from the names as the system spells them. The wildcard matcher and
// the error mapping stand apart from this and touch no files.
bool IsNameChar(unsigned char c) {
  if (c >= 128) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::vector<std::string> SplitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last part is added even when empty, so "A\" gives "A" and "", and "\A" gives "" and "A".
  // CheckDosPath refuses the empty part, which rules out absolute paths and doubled or trailing
  // separators.
  parts.push_back(current);
  return parts;
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entry of `directory` whose name equals `component` (code page text) whatever the case,
// if any, by its name on this system (UTF-8).
std::optional<std::string> FindEntry(const std::string& directory, const std::string& component) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  // Only ASCII letters are folded, so characters from 128 up must match exactly.
  const std::string wanted = DosUpper(component);
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string entry_name = entry->d_name;
    // A name the code page cannot show is no name the machine can ask for.
    const std::optional<std::string> machine_name = Utf8ToCodePage(entry_name);
    if (!machine_name) continue;
    if (*machine_name == component) {
      found = entry_name;  // an exact match wins over a match in another case
      break;
    }
    // The first match in another case is kept, but the search goes on, since an exact one may
    // still follow.
    if (!found && DosUpper(*machine_name) == wanted) found = entry_name;
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string_view LastDosComponent(std::string_view name) {
  const std::size_t separator = name.find_last_of("/\\");
  return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

std::string DosUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool IsDosFileName(std::string_view component) {
  // Splits at the first dot. In "A.B.C" the extension is "B.C", which fits in three characters but
  // fails below because a dot is no name character.
  const std::size_t dot = component.find('.');
  const std::string_view base = component.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
  // Sizes count bytes, which are characters only in code page text; a UTF-8 name must be converted
  // before it comes here.
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3)) return false;
  for (char c : base) {
    if (!IsNameChar(static_cast<unsigned char>(c))) return false;
  }
  for (char c : extension) {
    if (!IsNameChar(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

Status CheckDosPath(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':') return Fail(ErrorCode::kPathNotFound);
  for (const std::string& component : SplitComponents(name)) {
    if (component == "." || component == "..") continue;
    if (!IsDosFileName(component)) return Fail(ErrorCode::kBadFileName);
  }
  return {};
}

// Walks down from ".", adding one component at a time. With a directory SUB and no such file in
// it, "sub\new.txt" becomes "./SUB/NEW.TXT".
Outcome<std::string> ResolveDosPath(std::string_view name) {
  if (const Status checked = CheckDosPath(name); !checked) return checked.stop();
  const std::vector<std::string> parts = SplitComponents(name);
  std::string path = ".";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& component = parts[i];
    const bool last = i + 1 == parts.size();
    // Tested before each component, so an ordinary file used as a directory gives a missing path
    // too.
    if (!IsDirectory(path)) return Fail(ErrorCode::kPathNotFound);
    if (component == "." || component == "..") {
      path += "/" + component;
      continue;
    }
    const std::optional<std::string> found = FindEntry(path, component);
    // The upper-case spelling is for a file yet to be created, so it is accepted for the last
    // component only; the next line refuses a missing one earlier on.
    path += "/" + (found ? *found : CodePageToUtf8(DosUpper(component)));
    if (!last && !found) return Fail(ErrorCode::kPathNotFound);
  }
  return path;
}

ErrorCode FileErrorCode(int error_number) {
  switch (error_number) {
    case ENOENT:
      return ErrorCode::kFileNotFound;
    // A name this file system cannot hold, though DOS could: a bad file name.
    case ENAMETOOLONG:
    // These share the bad-name result with the case above.
    case EILSEQ:
    case EINVAL:
      return ErrorCode::kBadFileName;
    case ENOTDIR:
      return ErrorCode::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ErrorCode::kNoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::kDiskFull;
    default:
      return ErrorCode::kDeviceFault;
  }
}

// Without a dot the pattern's extension is empty and matches only an empty one: "*" takes "README"
// but not "README.TXT", which needs "*.*".
bool MatchesDosPattern(std::string_view name, std::string_view pattern) {
  // DOS matches the base name and the extension separately; "*" takes the rest of its part.
  const auto split = [](std::string_view text) {
    const std::size_t dot = text.find('.');
    return std::pair(text.substr(0, dot),
                     dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1));
  };
  const auto match_part = [](std::string_view part, std::string_view wild) {
    std::size_t i = 0;
    for (char w : wild) {
      if (w == '*') return true;
      if (w == '?') {
        // A "?" past the end of the part matches nothing, so "A?" takes both "A" and "AB".
        if (i < part.size()) ++i;
        continue;
      }
      if (i >= part.size() || DosUpper(std::string(1, part[i])) != DosUpper(std::string(1, w))) {
        return false;
      }
      ++i;
    }
    // Letters left over mean no match: "A" does not take "AB".
    return i == part.size();
  };
  const auto [name_base, name_extension] = split(name);
  const auto [pattern_base, pattern_extension] = split(pattern);
  return match_part(name_base, pattern_base) && match_part(name_extension, pattern_extension);
}

}  // namespace twl
