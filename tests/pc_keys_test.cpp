// The PC's key table as each front end reads it: the window's keys (SDL scan codes with their
// modifiers) and the web page's (the browser's key names, as the numbers the page types). Each
// is checked against the front end's own table from before the two shared one, copied here once
// as the reference, for every key it knew and every set of modifiers.
#include "platform/front_end_kit/pc_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/key.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/web/page_keys.h"

namespace twl {
namespace {

// The window's keys as they were mapped before the shared table.
namespace window_reference {

struct ScanEntry {
  SDL_Scancode sdl;
  unsigned char pc;
};

constexpr std::array<ScanEntry, 10> kNavigationKeys = {{
    {SDL_SCANCODE_HOME, 71},
    {SDL_SCANCODE_UP, 72},
    {SDL_SCANCODE_PAGEUP, 73},
    {SDL_SCANCODE_LEFT, 75},
    {SDL_SCANCODE_RIGHT, 77},
    {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_DOWN, 80},
    {SDL_SCANCODE_PAGEDOWN, 81},
    {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83},
}};

constexpr std::array<ScanEntry, 10> kKeypadKeys = {{
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
}};

std::optional<Key> FunctionKey(SDL_Scancode code, Uint16 mod) {
  const int shift_level = (mod & KMOD_ALT) ? 3 : (mod & KMOD_CTRL) ? 2 : (mod & KMOD_SHIFT) ? 1 : 0;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    return ScanKey(static_cast<unsigned char>(59 + (shift_level == 0 ? 0 : 15 + 10 * shift_level) +
                                              (code - SDL_SCANCODE_F1)));
  }
  if (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12) {
    return ScanKey(static_cast<unsigned char>(133 + 2 * shift_level + (code - SDL_SCANCODE_F11)));
  }
  return std::nullopt;
}

std::optional<Key> Lookup(const std::array<ScanEntry, 10>& table, SDL_Scancode code) {
  for (const ScanEntry& entry : table) {
    if (entry.sdl == code) return ScanKey(entry.pc);
  }
  return std::nullopt;
}

std::optional<Key> PcKeyForKeyDown(const SDL_Keysym& keysym) {
  const SDL_Scancode code = keysym.scancode;
  const Uint16 mod = keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return CharKey(ctrl ? 10 : 13);
    case SDL_SCANCODE_BACKSPACE:
      return CharKey(ctrl ? 127 : 8);
    case SDL_SCANCODE_ESCAPE:
      return CharKey(27);
    case SDL_SCANCODE_TAB:
      return (mod & KMOD_SHIFT) ? ScanKey(15) : CharKey(9);
    default:
      break;
  }
  if (std::optional<Key> key = FunctionKey(code, mod)) return key;
  if (std::optional<Key> key = Lookup(kNavigationKeys, code)) return key;
  if ((mod & KMOD_NUM) == 0) {
    if (std::optional<Key> key = Lookup(kKeypadKeys, code)) return key;
  }
  if (ctrl && !alt && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return CharKey(static_cast<unsigned char>(keysym.sym - SDLK_a + 1));
  }
  return std::nullopt;
}

}  // namespace window_reference

// The page's keys as it mapped them before the shared table (web/glue_keyboard.js), for the key
// names it took: a character's code, or the scan flag and the scan code.
namespace page_reference {

constexpr int kScan = 0x1000000;
const std::map<std::string, int> kScanCodes = {
    {"Home", 71}, {"ArrowUp", 72},   {"PageUp", 73},   {"ArrowLeft", 75}, {"ArrowRight", 77},
    {"End", 79},  {"ArrowDown", 80}, {"PageDown", 81}, {"Insert", 82},    {"Delete", 83},
};
const std::map<std::string, int> kControlKeys = {
    {"Enter", 13}, {"Backspace", 8}, {"Tab", 9}, {"Escape", 27}};

int FunctionKey(int number, PageModifiers held) {
  const int level = held.alt ? 3 : held.ctrl ? 2 : held.shift ? 1 : 0;
  if (number <= 10) return kScan | (59 + (level == 0 ? 0 : 15 + 10 * level) + number - 1);
  return kScan | (133 + 2 * level + number - 11);
}

std::optional<int> PcKey(const std::string& key, PageModifiers held) {
  if (kControlKeys.contains(key) && !held.ctrl && !held.alt && !held.meta) {
    return kControlKeys.at(key);
  }
  if (kScanCodes.contains(key)) return kScan | kScanCodes.at(key);
  for (int number = 1; number <= 12; ++number) {
    if (key == "F" + std::to_string(number)) return FunctionKey(number, held);
  }
  return std::nullopt;  // the page typed the other keys as their characters, or not at all
}

}  // namespace page_reference

// The 16 sets of Shift, Ctrl, Alt and Meta, in the order of the page's table.
PageModifiers PageSet(int index) {
  return {(index & 1) != 0, (index & 2) != 0, (index & 4) != 0, (index & 8) != 0};
}

TEST(PcKeysTest, EveryWindowKeyGivesWhatItGaveBefore) {
  std::vector<SDL_Scancode> codes = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER,
                                     SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB};
  for (int f = SDL_SCANCODE_F1; f <= SDL_SCANCODE_F12; ++f) codes.push_back(SDL_Scancode(f));
  for (const auto& entry : window_reference::kNavigationKeys) codes.push_back(entry.sdl);
  for (const auto& entry : window_reference::kKeypadKeys) codes.push_back(entry.sdl);
  // Keys that gave nothing on a key press still give nothing.
  codes.insert(codes.end(), {SDL_SCANCODE_A, SDL_SCANCODE_SPACE, SDL_SCANCODE_KP_5,
                             SDL_SCANCODE_F13, SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_LSHIFT});
  for (const SDL_Scancode code : codes) {
    for (int set = 0; set < 16; ++set) {
      SDL_Keysym keysym{};
      keysym.scancode = code;
      keysym.sym = SDL_GetKeyFromScancode(code);
      keysym.mod =
          static_cast<Uint16>(((set & 1) ? KMOD_LSHIFT : 0) | ((set & 2) ? KMOD_RCTRL : 0) |
                              ((set & 4) ? KMOD_LALT : 0) | ((set & 8) ? KMOD_NUM : 0));
      EXPECT_EQ(PcKeyForKeyDown(keysym), window_reference::PcKeyForKeyDown(keysym))
          << SDL_GetScancodeName(code) << " with modifiers " << keysym.mod;
    }
  }
}

TEST(PcKeysTest, EveryPageKeyGivesWhatItGaveBefore) {
  std::vector<std::string> names = {"Enter", "Backspace", "Tab", "Escape"};
  for (const auto& [name, code] : page_reference::kScanCodes) names.push_back(name);
  for (int number = 1; number <= 12; ++number) names.push_back("F" + std::to_string(number));
  // Names the page never took from the table.
  names.insert(names.end(), {"F13", "F0", "Shift", "CapsLock", "PrintScreen", "Up", "a", "",
                             "enter", "Unidentified"});
  for (const std::string& name : names) {
    for (int set = 0; set < 16; ++set) {
      EXPECT_EQ(PageKeyCode(name, PageSet(set)), page_reference::PcKey(name, PageSet(set)))
          << "\"" << name << "\" with modifiers " << set;
    }
  }
}

TEST(PcKeysTest, ThePageTableHoldsEveryKeyInTheOrderThePageReadsIt) {
  const std::string json = PageKeyTableJson();
  ASSERT_EQ(json.front(), '{');
  ASSERT_EQ(json.back(), '}');
  // The page indexes a key's codes by Shift 1, Ctrl 2, Alt 4, Meta 8.
  const std::string s = std::to_string(kPageScanKey | 84);
  const std::string c = std::to_string(kPageScanKey | 94);
  const std::string a = std::to_string(kPageScanKey | 104);
  const std::string f1 = std::to_string(kPageScanKey | 59);
  const std::string expected_f1 = "\"F1\":[" + f1 + "," + s + "," + c + "," + c + "," + a + "," +
                                  a + "," + a + "," + a + "," + f1 + "," + s + "," + c + "," + c +
                                  "," + a + "," + a + "," + a + "," + a + "]";
  EXPECT_NE(json.find(expected_f1), std::string::npos) << json;
  EXPECT_NE(json.find("\"Tab\":[9,9,null,null,null,null,null,null,null,null,null,null,null,null,"
                      "null,null]"),
            std::string::npos)
      << json;
  // Every key of the table is there, with its 16 codes as PageKeyCode gives them.
  for (const PcKey& key : PcKeys()) {
    std::string entry = "\"" + std::string(key.name) + "\":[";
    for (int set = 0; set < 16; ++set) {
      const std::optional<int> code = PageKeyCode(key.name, PageSet(set));
      entry += (set > 0 ? "," : "") + (code ? std::to_string(*code) : std::string("null"));
    }
    EXPECT_NE(json.find(entry + "]"), std::string::npos) << key.name;
  }
}

TEST(PcKeysTest, NamesAreUniqueAndFound) {
  for (const PcKey& key : PcKeys()) EXPECT_EQ(FindPcKey(key.name), &key) << key.name;
  EXPECT_EQ(FindPcKey("Shift"), nullptr);
  EXPECT_EQ(KeyOf(FindPcKey("ArrowUp")->alone), ScanKey(scan::kUp));
  EXPECT_EQ(KeyOf(FindPcKey("Escape")->alone), CharKey(kEscape));
}

TEST(PcKeysTest, ThePagesCapsLockUpperCasesLettersOnly) {
  // A capital typed with Shift stays a capital; letters beyond ASCII stay as typed, as the PC's
  // Caps Lock left them.
  const struct {
    int typed;
    int gets;
  } cases[] = {{'r', 'R'}, {'a', 'A'}, {'z', 'Z'}, {'R', 'R'},   {'1', '1'}, {',', ','},
               {'@', '@'}, {'[', '['}, {'{', '{'}, {0xE9, 0xE9}, {13, 13}};
  for (const auto& c : cases) EXPECT_EQ(CapsLockCode(c.typed), c.gets) << c.typed;
}

}  // namespace
}  // namespace twl
