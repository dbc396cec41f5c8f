// Reading the window's settings from the environment; a value a variable does not take is an
// error the user is told about, rather than a setting silently ignored.
#include "platform/sdl/window_settings.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/front_end_kit/message_text.h"

namespace twl {

namespace {

// The value of `name`, "" when unset.
std::string_view Value(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// True when `name` holds `on`, false when it holds `off` or is unset; otherwise a failure.
// `choices` says what may be used, for the message.
Result<bool> ReadSwitch(const char* name, std::initializer_list<std::string_view> on,
                        std::initializer_list<std::string_view> off, const char* choices) {
  const std::string_view value = Value(name);
  for (std::string_view word : on) {
    if (value == word) return true;
  }
  for (std::string_view word : off) {
    if (value == word) return false;
  }
  return Failed(std::string("unknown ") + name + " \"" + PrintableText(value) + "\" (use " +
                choices + ")");
}

}  // namespace

Result<WindowSettings> ReadWindowSettings() {
  const Result<bool> fullscreen = ReadSwitch("TWL_FULLSCREEN", {"1"}, {"0", ""}, "1 or 0");
  if (!fullscreen) return fullscreen.failure();
  const Result<bool> nearest =
      ReadSwitch("TWL_SCALE", {"nearest"}, {"smooth", ""}, "smooth or nearest");
  if (!nearest) return nearest.failure();
  const Result<bool> caps_lock = ReadSwitch("TWL_CAPSLOCK", {"on"}, {"off", ""}, "on or off");
  if (!caps_lock) return caps_lock.failure();
  const Result<bool> four_by_three =
      ReadSwitch("TWL_SCREEN_PRINT_ASPECT", {"4:3"}, {""}, "4:3, or leave it unset");
  if (!four_by_three) return four_by_three.failure();
  WindowSettings settings;
  settings.fullscreen = *fullscreen;
  settings.scale = *nearest ? ScaleMode::kNearest : ScaleMode::kSmooth;
  settings.caps_lock_on = *caps_lock;
  settings.screen_print_four_by_three = *four_by_three;
  return settings;
}

}  // namespace twl
