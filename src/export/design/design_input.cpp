// Finding and reading the design a command line names.
#include "export/design/design_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace twl::exporter {

namespace {

// A design file is 22 short numbers; anything much larger is not one.
constexpr std::size_t kMaxDesignBytes = 16 * 1024 * 1024;
constexpr char kExtension[] = ".T^W";

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The whole file; a failure, with `missing` telling whether it is not there.
Result<std::string> ReadWholeFile(const std::string& path, bool& missing) {
  missing = false;
  // Opened without waiting, so that a FIFO or a device cannot hold the export: only a regular
  // file is read, as the designer reads only those.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    return Failed(std::string("cannot read: ") + std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failed(S_ISDIR(info.st_mode) ? std::string("cannot read: ") + std::strerror(EISDIR)
                                        : "not a design file: not a regular file");
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int read_error = errno;
      ::close(fd);
      return Failed(std::string("cannot read: ") + std::strerror(read_error));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kMaxDesignBytes) {
      ::close(fd);
      return Failed("not a design file: larger than 16 MB");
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

Result<DesignInput> ReadDesignInput(const std::string& given) {
  bool missing = false;
  Result<std::string> bytes = ReadWholeFile(given, missing);
  if (bytes) return DesignInput{given, std::move(*bytes), std::nullopt};
  if (!missing) return bytes.failure();
  if (const std::optional<std::string> found = FindDesignFile(given)) {
    Result<std::string> found_bytes = ReadWholeFile(*found, missing);
    if (!found_bytes) return found_bytes.failure();
    return DesignInput{*found, std::move(*found_bytes), std::nullopt};
  }
  if (LooksLikeDesignCode(given)) {
    Result<DesignNumbers> record = DecodeDesignCode(given);
    if (!record) return Failed("not a design file, nor a design code: " + record.message());
    return DesignInput{given, std::nullopt, *record};
  }
  return bytes.failure();
}

}  // namespace twl::exporter
