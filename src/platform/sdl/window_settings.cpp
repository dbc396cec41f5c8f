// Reading the window's settings from the environment; a value a variable does not take is an
// error the user is told about, rather than a setting silently ignored.
#include "platform/sdl/window_settings.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "platform/front_end_kit/message_text.h"

namespace twl {

namespace {

// The value of `name`, "" when unset.
std::string_view Value(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// True when `name` holds `on`, false when it holds `off` or is unset; otherwise an error.
// `choices` says what may be used, for the message.
bool ReadSwitch(const char* name, std::initializer_list<std::string_view> on,
                std::initializer_list<std::string_view> off, const char* choices, bool& result,
                std::string& error) {
  const std::string_view value = Value(name);
  for (std::string_view word : on) {
    if (value == word) {
      result = true;
      return true;
    }
  }
  for (std::string_view word : off) {
    if (value == word) {
      result = false;
      return true;
    }
  }
  error =
      std::string("unknown ") + name + " \"" + PrintableText(value) + "\" (use " + choices + ")";
  return false;
}

}  // namespace

std::optional<WindowSettings> ReadWindowSettings(std::string& error) {
  WindowSettings settings;
  bool nearest = false;
  if (!ReadSwitch("TWL_FULLSCREEN", {"1"}, {"0", ""}, "1 or 0", settings.fullscreen, error) ||
      !ReadSwitch("TWL_SCALE", {"nearest"}, {"smooth", ""}, "smooth or nearest", nearest, error) ||
      !ReadSwitch("TWL_CAPSLOCK", {"on"}, {"off", ""}, "on or off", settings.caps_lock_on, error) ||
      !ReadSwitch("TWL_SCREEN_PRINT_ASPECT", {"4:3"}, {""}, "4:3, or leave it unset",
                  settings.screen_print_four_by_three, error)) {
    return std::nullopt;
  }
  settings.scale = nearest ? ScaleMode::kNearest : ScaleMode::kSmooth;
  return settings;
}

}  // namespace twl
