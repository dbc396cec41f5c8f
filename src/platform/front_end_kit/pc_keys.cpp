// The PC's keys that are not typed as text, one table for every front end.
#include "platform/front_end_kit/pc_keys.h"

#include <algorithm>
#include <array>

namespace twl {

namespace {

constexpr PcCode Char(unsigned char c) {
  return {false, c};
}
constexpr PcCode Scan(unsigned char s) {
  return {true, s};
}

// F1..F10 are 59..68, with Shift 84..93, Ctrl 94..103, Alt 104..113; F11 and F12, added to the
// keyboard later, are 133 and 134, with Shift 135/136, Ctrl 137/138, Alt 139/140. The cursor
// block gives the same code whatever is held.
constexpr std::array<PcKey, 26> kPcKeys = {{
    {"Enter", Char(kEnter), {}, Char(10), {}},
    {"Backspace", Char(kBackspace), {}, Char(127), {}},
    {"Tab", Char(kTab), Scan(15), {}, {}},
    {"Escape", Char(kEscape), {}, {}, {}},
    {"F1", Scan(scan::kF1), Scan(84), Scan(94), Scan(104)},
    {"F2", Scan(60), Scan(85), Scan(95), Scan(105)},
    {"F3", Scan(61), Scan(86), Scan(96), Scan(106)},
    {"F4", Scan(62), Scan(87), Scan(97), Scan(107)},
    {"F5", Scan(63), Scan(88), Scan(98), Scan(108)},
    {"F6", Scan(64), Scan(89), Scan(99), Scan(109)},
    {"F7", Scan(65), Scan(90), Scan(100), Scan(110)},
    {"F8", Scan(66), Scan(91), Scan(101), Scan(111)},
    {"F9", Scan(67), Scan(92), Scan(102), Scan(112)},
    {"F10", Scan(68), Scan(93), Scan(103), Scan(113)},
    {"F11", Scan(scan::kF11), Scan(135), Scan(137), Scan(139)},
    {"F12", Scan(scan::kF12), Scan(136), Scan(138), Scan(140)},
    {"Home", Scan(scan::kHome), {}, {}, {}},
    {"ArrowUp", Scan(scan::kUp), {}, {}, {}},
    {"PageUp", Scan(scan::kPageUp), {}, {}, {}},
    {"ArrowLeft", Scan(scan::kLeft), {}, {}, {}},
    {"ArrowRight", Scan(scan::kRight), {}, {}, {}},
    {"End", Scan(scan::kEnd), {}, {}, {}},
    {"ArrowDown", Scan(scan::kDown), {}, {}, {}},
    {"PageDown", Scan(scan::kPageDown), {}, {}, {}},
    {"Insert", Scan(scan::kInsert), {}, {}, {}},
    {"Delete", Scan(scan::kDelete), {}, {}, {}},
}};

}  // namespace

std::span<const PcKey> PcKeys() {
  return kPcKeys;
}

const PcKey* FindPcKey(std::string_view name) {
  const auto found = std::find_if(kPcKeys.begin(), kPcKeys.end(),
                                  [&](const PcKey& key) { return key.name == name; });
  return found == kPcKeys.end() ? nullptr : &*found;
}

PcCode PcCodeOf(const PcKey& key, PcModifiers held) {
  if (held.alt && key.alt) return *key.alt;
  if (held.ctrl && key.ctrl) return *key.ctrl;
  if (held.shift && key.shift) return *key.shift;
  return key.alone;
}

Key KeyOf(PcCode code) {
  return code.scan ? ScanKey(code.value) : CharKey(code.value);
}

}  // namespace twl
