// The window's keys mapped to the PC's: typed text through code page 437, the other keys by
// their names in the PC's key table.
#include "platform/sdl/sdl_keys.h"

#include <array>
#include <string_view>

#include "platform/front_end_kit/pc_keys.h"
#include "platform/machine/font.h"

namespace twl {

namespace {

struct NamedKey {
  SDL_Scancode sdl = SDL_SCANCODE_UNKNOWN;
  std::string_view name;
};

// The window's keys by their names in the PC's key table.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_KP_ENTER, "Enter"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_UP, "ArrowUp"},
    {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_LEFT, "ArrowLeft"},
    {SDL_SCANCODE_RIGHT, "ArrowRight"},
    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_DOWN, "ArrowDown"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_INSERT, "Insert"},
    {SDL_SCANCODE_DELETE, "Delete"},
}};

// The keypad with Num Lock off is the cursor block (with Num Lock on it types digits).
constexpr std::array<NamedKey, 10> kKeypadKeys = {{
    {SDL_SCANCODE_KP_7, "Home"},
    {SDL_SCANCODE_KP_8, "ArrowUp"},
    {SDL_SCANCODE_KP_9, "PageUp"},
    {SDL_SCANCODE_KP_4, "ArrowLeft"},
    {SDL_SCANCODE_KP_6, "ArrowRight"},
    {SDL_SCANCODE_KP_1, "End"},
    {SDL_SCANCODE_KP_2, "ArrowDown"},
    {SDL_SCANCODE_KP_3, "PageDown"},
    {SDL_SCANCODE_KP_0, "Insert"},
    {SDL_SCANCODE_KP_PERIOD, "Delete"},
}};

template <std::size_t N>
const PcKey* Lookup(const std::array<NamedKey, N>& table, SDL_Scancode code) {
  for (const NamedKey& entry : table) {
    if (entry.sdl == code) return FindPcKey(entry.name);
  }
  return nullptr;
}

}  // namespace

std::optional<Key> PcKeyForKeyDown(const SDL_Keysym& keysym) {
  const SDL_Scancode code = keysym.scancode;
  const Uint16 mod = keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  const PcKey* key = Lookup(kNamedKeys, code);
  if (key == nullptr && (mod & KMOD_NUM) == 0) key = Lookup(kKeypadKeys, code);
  if (key != nullptr) return KeyOf(PcCodeOf(*key, {(mod & KMOD_SHIFT) != 0, ctrl, alt}));
  // Ctrl with a letter types no text in the window; the PC gave codes 1..26. The letter is
  // taken from the layout (keysym), not the key's position.
  if (ctrl && !alt && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return CharKey(static_cast<unsigned char>(keysym.sym - SDLK_a + 1));
  }
  return std::nullopt;
}

std::vector<Key> PcKeysForText(std::string_view utf8) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0x80 && lead < 0xC0) {  // a stray continuation byte
      ++i;
      continue;
    }
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
      point =
          (point << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    // Control characters never arrive as typed text; their keys are mapped on key press.
    if (point < 32 || point == 127) continue;
    if (const unsigned char code = UnicodeToCp437(point); code != 0) keys.push_back(CharKey(code));
  }
  return keys;
}

void FlipLetterCase(Key& key) {
  if (key.extended()) return;
  const unsigned char c = key.code();
  if (c >= 'a' && c <= 'z') key = CharKey(static_cast<unsigned char>(c - 'a' + 'A'));
  if (c >= 'A' && c <= 'Z') key = CharKey(static_cast<unsigned char>(c - 'A' + 'a'));
}

}  // namespace twl
