// The window's keys mapped to the PC's: typed text through code page 437, the other keys through
// a table of PC scan codes.
#include "platform/sdl/sdl_keys.h"

#include <array>

#include "platform/font.h"

namespace twl {

namespace {

struct ScanEntry {
  SDL_Scancode sdl = SDL_SCANCODE_UNKNOWN;
  unsigned char pc = 0;
};

// Keys without a character, as the PC numbered them.
constexpr std::array<ScanEntry, 10> kNavigationKeys = {{
    {SDL_SCANCODE_HOME, scan::kHome},
    {SDL_SCANCODE_UP, scan::kUp},
    {SDL_SCANCODE_PAGEUP, scan::kPageUp},
    {SDL_SCANCODE_LEFT, scan::kLeft},
    {SDL_SCANCODE_RIGHT, scan::kRight},
    {SDL_SCANCODE_END, scan::kEnd},
    {SDL_SCANCODE_DOWN, scan::kDown},
    {SDL_SCANCODE_PAGEDOWN, scan::kPageDown},
    {SDL_SCANCODE_INSERT, scan::kInsert},
    {SDL_SCANCODE_DELETE, scan::kDelete},
}};

// The keypad with Num Lock off is the cursor block (with Num Lock on it types digits).
constexpr std::array<ScanEntry, 10> kKeypadKeys = {{
    {SDL_SCANCODE_KP_7, scan::kHome},
    {SDL_SCANCODE_KP_8, scan::kUp},
    {SDL_SCANCODE_KP_9, scan::kPageUp},
    {SDL_SCANCODE_KP_4, scan::kLeft},
    {SDL_SCANCODE_KP_6, scan::kRight},
    {SDL_SCANCODE_KP_1, scan::kEnd},
    {SDL_SCANCODE_KP_2, scan::kDown},
    {SDL_SCANCODE_KP_3, scan::kPageDown},
    {SDL_SCANCODE_KP_0, scan::kInsert},
    {SDL_SCANCODE_KP_PERIOD, scan::kDelete},
}};

// F1..F10 are 59..68, with Shift 84..93, Ctrl 94..103, Alt 104..113; F11 and F12 are 133 and
// 134, with Shift 135/136, Ctrl 137/138, Alt 139/140.
std::optional<Key> FunctionKey(SDL_Scancode code, Uint16 mod) {
  const int shift_level = (mod & KMOD_ALT) ? 3 : (mod & KMOD_CTRL) ? 2 : (mod & KMOD_SHIFT) ? 1 : 0;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    return ScanKey(static_cast<unsigned char>(
        scan::kF1 + (shift_level == 0 ? 0 : 15 + 10 * shift_level) + (code - SDL_SCANCODE_F1)));
  }
  if (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12) {
    return ScanKey(
        static_cast<unsigned char>(scan::kF11 + 2 * shift_level + (code - SDL_SCANCODE_F11)));
  }
  return std::nullopt;
}

std::optional<Key> Lookup(const std::array<ScanEntry, 10>& table, SDL_Scancode code) {
  for (const ScanEntry& entry : table) {
    if (entry.sdl == code) return ScanKey(entry.pc);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> PcKeyForKeyDown(const SDL_Keysym& keysym) {
  const SDL_Scancode code = keysym.scancode;
  const Uint16 mod = keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return CharKey(ctrl ? 10 : kEnter);
    case SDL_SCANCODE_BACKSPACE:
      return CharKey(ctrl ? 127 : kBackspace);
    case SDL_SCANCODE_ESCAPE:
      return CharKey(kEscape);
    case SDL_SCANCODE_TAB:
      return (mod & KMOD_SHIFT) ? ScanKey(15) : CharKey(kTab);
    default:
      break;
  }
  if (std::optional<Key> key = FunctionKey(code, mod)) return key;
  if (std::optional<Key> key = Lookup(kNavigationKeys, code)) return key;
  if ((mod & KMOD_NUM) == 0) {
    if (std::optional<Key> key = Lookup(kKeypadKeys, code)) return key;
  }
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
  if (key.size() != 1) return;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') key[0] = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') key[0] = static_cast<char>(c - 'A' + 'a');
}

}  // namespace twl
