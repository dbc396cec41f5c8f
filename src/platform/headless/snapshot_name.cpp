// The rule for snapshot names and their prefix.
#include "platform/headless/snapshot_name.h"

#include <algorithm>

namespace twl {

namespace {

// Spells out the ASCII ranges, so the locale cannot widen what the two public checks accept
// through IsNameText.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

bool IsNameText(std::string_view text) {
  // Empty text passes here, which IsSnapshotPrefix relies on and IsSnapshotName rules out itself.
  return std::all_of(text.begin(), text.end(), IsNameCharacter) && !text.starts_with('.');
}

}  // namespace

bool IsSnapshotName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && IsNameText(name);
}

bool IsSnapshotPrefix(std::string_view prefix) {
  return IsNameText(prefix);
}

}  // namespace twl
