// A key as the PC keyboard delivers it: one character of the code page, or an extended key
// (code 0 followed by a scan code) for the keys without a character, such as F1 or Up.
#pragma once

#include <compare>
#include <optional>

namespace twl {

class Key {
 public:
  static constexpr Key Char(unsigned char c) { return Key(c, false); }
  static constexpr Key Extended(unsigned char scan) { return Key(scan, true); }

  // The character, or the scan code of an extended key.
  constexpr unsigned char code() const { return code_; }
  constexpr bool extended() const { return extended_; }
  // True for the character `c` (never for an extended key).
  constexpr bool Is(char c) const { return !extended_ && code_ == static_cast<unsigned char>(c); }

  friend constexpr bool operator==(const Key&, const Key&) = default;
  friend constexpr auto operator<=>(const Key&, const Key&) = default;

 private:
  constexpr Key(unsigned char code, bool extended) : code_(code), extended_(extended) {}
  unsigned char code_;
  bool extended_;
};

// True when a key was typed and it is the character `c` (a poll that found no key is none).
constexpr bool IsKey(const std::optional<Key>& key, char c) {
  return key.has_value() && key->Is(c);
}

inline constexpr Key CharKey(unsigned char c) {
  return Key::Char(c);
}
inline constexpr Key ScanKey(unsigned char scan) {
  return Key::Extended(scan);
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

// The keys with a character that the line editor acts on.
namespace keys {
constexpr Key kEnter = Key::Char(twl::kEnter);
constexpr Key kBackspace = Key::Char(twl::kBackspace);
constexpr Key kEscape = Key::Char(twl::kEscape);
constexpr Key kTab = Key::Char(twl::kTab);
}  // namespace keys

}  // namespace twl
