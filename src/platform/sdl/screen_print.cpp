// Numbered screen prints in the current directory.
#include "platform/sdl/screen_print.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/dos_names.h"
#include "platform/failure.h"
#include "platform/png_writer.h"

namespace twl {

std::string ScreenPrintName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "SCREEN%02d.PNG", number);
  return name;
}

std::string NextScreenPrintName() {
  try {
    for (int number = 1; number <= kLastScreenPrintNumber; ++number) {
      const std::string name = ScreenPrintName(number);
      // Names are case-insensitive: an existing screen01.png holds number 1 too.
      std::error_code error;
      if (!std::filesystem::exists(ResolveDosPath(name), error) && !error) return name;
    }
  } catch (const Failure&) {
    // The current directory is gone: the key does nothing, as with a full disk.
  }
  return "";
}

std::string SaveScreenPrint(const Screen& screen) {
  const std::string name = NextScreenPrintName();
  if (name.empty()) return "";
  if (WriteRgbPng(name, kScreenWidth, kScreenHeight, ScreenToRgb(screen))) return name;
  std::error_code error;
  std::filesystem::remove(name, error);  // no half-written picture stays behind
  return "";
}

}  // namespace twl
