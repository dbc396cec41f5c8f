// A key as the PC keyboard delivers it: one character, or code 0 followed by the scan code for
// keys without a character (F1 is "\0;", Up is "\0H").
#pragma once

#include <string>

namespace twl {

using Key = std::string;

inline Key CharKey(unsigned char c) {
  return Key(1, static_cast<char>(c));
}
inline Key ScanKey(unsigned char scan) {
  return Key{'\0', static_cast<char>(scan)};
}

// PC scan codes of the keys without a character that the programs or the line editor use.
namespace scan {
constexpr unsigned char kF1 = 59;  // F1..F10 are 59..68
constexpr unsigned char kF11 = 133;
constexpr unsigned char kF12 = 134;
constexpr unsigned char kHome = 71;
constexpr unsigned char kUp = 72;
constexpr unsigned char kPageUp = 73;
constexpr unsigned char kLeft = 75;
constexpr unsigned char kRight = 77;
constexpr unsigned char kEnd = 79;
constexpr unsigned char kDown = 80;
constexpr unsigned char kPageDown = 81;
constexpr unsigned char kInsert = 82;
constexpr unsigned char kDelete = 83;
}  // namespace scan

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kEscape = 27;
constexpr char kTab = 9;

}  // namespace twl
