// Numbered screen prints in the current directory.
#include "platform/sdl/screen_print.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/dos_names.h"
#include "platform/png_writer.h"
#include "platform/sdl/frame_colors.h"
#include "platform/sdl/frame_scaler.h"

namespace twl {

namespace {

constexpr int kFourByThreeHeight = 480;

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

// The screen at 640 x 480, scaled as the window scales it, as RGB bytes.
std::vector<std::uint8_t> FourByThreeRgb(const Screen& screen, ScaleMode mode) {
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  ConvertFrame(screen, frame.data(), kScreenWidth * 4);
  std::vector<std::uint32_t> tall(static_cast<std::size_t>(kScreenWidth) * kFourByThreeHeight);
  FrameScaler(kScreenWidth, kScreenHeight, kScreenWidth, kFourByThreeHeight, mode)
      .Scale(frame.data(), kScreenWidth, tall.data(), kScreenWidth);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(tall.size() * 3);
  for (const std::uint32_t pixel : tall) {
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  return rgb;
}

void Remove(const std::string& name) {
  std::error_code error;
  std::filesystem::remove(name, error);  // no half-written picture stays behind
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
  if (!WriteRgbPng(name, kScreenWidth, kScreenHeight, ScreenToRgb(screen))) {
    Remove(name);
    return "";
  }
  if (options.four_by_three) {
    const std::string copy = FourByThreeName(name);
    if (!WriteRgbPng(copy, kScreenWidth, kFourByThreeHeight,
                     FourByThreeRgb(screen, options.scale))) {
      Remove(copy);
    }
  }
  return name;
}

}  // namespace twl
