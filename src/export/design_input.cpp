// Finding and reading the design a command line names.
#include "export/design_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace twl::exporter {

namespace {

// A design file is 22 short numbers; anything much larger is not one.
constexpr std::size_t kMaxDesignBytes = 16 * 1024 * 1024;
constexpr char kExtension[] = ".T^W";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The whole file; nothing with `error` set and `missing` telling whether it is not there.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error,
                                         bool& missing) {
  missing = false;
  // Opened without waiting, so that a FIFO or a device cannot hold the export: only a regular
  // file is read, as the designer reads only those.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    error = std::string("cannot read: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? std::string("cannot read: ") + std::strerror(EISDIR)
                                  : "not a design file: not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot read: ") + std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxDesignBytes) {
      error = "not a design file: larger than 16 MB";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

// The file in the folder of `given` whose name is `given`'s, or that with .T^W, in any case.
std::optional<std::string> FindDesignFile(const std::string& given) {
  namespace fs = std::filesystem;
  const fs::path path(given);
  const std::string base = Upper(path.filename().string());
  if (base.empty()) return std::nullopt;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code failed;
  std::optional<std::string> with_extension;
  for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    const std::string name = Upper(it->path().filename().string());
    const std::string found = path.has_parent_path() ? (folder / it->path().filename()).string()
                                                     : it->path().filename().string();
    if (name == base) return found;
    if (name == base + kExtension) with_extension = found;
  }
  return with_extension;
}

}  // namespace

std::optional<DesignInput> ReadDesignInput(const std::string& given, std::string& error) {
  bool missing = false;
  std::optional<std::string> bytes = ReadWholeFile(given, error, missing);
  if (bytes) return DesignInput{given, std::move(bytes), std::nullopt};
  if (!missing) return std::nullopt;
  const std::string not_found = error;
  if (const std::optional<std::string> found = FindDesignFile(given)) {
    bytes = ReadWholeFile(*found, error, missing);
    if (!bytes) return std::nullopt;
    return DesignInput{*found, std::move(bytes), std::nullopt};
  }
  if (LooksLikeDesignCode(given)) {
    Result<DesignNumbers> record = DecodeDesignCode(given);
    if (!record) {
      error = "not a design file, nor a design code: " + record.message();
      return std::nullopt;
    }
    return DesignInput{given, std::nullopt, *record};
  }
  error = not_found;
  return std::nullopt;
}

}  // namespace twl::exporter
