// Numbered screen prints in the current directory.
#include "platform/sdl/screen_print.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/front_end_kit/frame_scaler.h"
#include "platform/machine/dos_names.h"
#include "platform/machine/png_writer.h"

namespace twl {

namespace {

// Nothing when the current directory is gone.
std::optional<bool> Taken(const std::string& name) {
  // Names are case-insensitive: an existing screen01.png holds number 1 too.
  const Outcome<std::string> path = ResolveDosPath(name);
  if (!path) return std::nullopt;
  std::error_code error;
  return std::filesystem::exists(*path, error) || error;
}

bool SameLetters(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// The 4:3 copy's longer name is no DOS name; it is looked for in any case all the same.
bool CopyTaken(const std::string& name) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (SameLetters(entry.path().filename().string(), name)) return true;
  }
  return static_cast<bool>(error);
}

// No half-written picture stays behind. One that cannot be removed either (the folder refuses
// changes) is left as it is: the print key has no one to tell.
void Remove(const std::string& name) {
  std::error_code error;
  std::filesystem::remove(name, error);
}

}  // namespace

std::string ScreenPrintName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "SCREEN%02d.PNG", number);
  return name;
}

std::string FourByThreeName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "-4x3" + (dot == std::string::npos ? "" : name.substr(dot));
}

std::string NextScreenPrintName(bool with_copy) {
  for (int number = 1; number <= kLastScreenPrintNumber; ++number) {
    const std::string name = ScreenPrintName(number);
    const std::optional<bool> taken = Taken(name);
    // The current directory is gone: the key does nothing, as with a full disk.
    if (!taken) return "";
    if (!*taken && !(with_copy && CopyTaken(FourByThreeName(name)))) return name;
  }
  return "";
}

std::string SaveScreenPrint(const Screen& screen, const ScreenPrintOptions& options) {
  const std::string name = NextScreenPrintName(options.four_by_three);
  if (name.empty()) return "";
  const std::vector<std::uint32_t> frame = ScreenPixels(screen);
  if (!WritePngFile(name, PackedRows(frame, kScreenWidth))) {
    Remove(name);
    return "";
  }
  if (options.four_by_three) {
    const std::string copy = FourByThreeName(name);
    const std::vector<std::uint32_t> tall = FourByThreeFrame(frame, kScreenWidth, options.scale);
    if (!WritePngFile(copy, PackedRows(tall, kScreenWidth))) Remove(copy);
  }
  return name;
}

}  // namespace twl
