// The key script of a headless run: keys, waits and snapshots, as written in the file that
// TWL_KEYS names. Every character is a key, a line end is Enter, "{{" is "{", "{NAME}" a
// special key, "{WAIT s}" a pause before the next key, "{SNAP name}" a snapshot and "{CLOSE}"
// the display closed by its user.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/result.h"
#include "platform/machine/key.h"

namespace twl {

// One key of a script, kept in two bytes (a script may hold a million of them): a Key, or
// nothing for the steps that are not keys.
class ScriptKey {
 public:
  ScriptKey() = default;
  // Implicit both ways, so that a step's key is used as the key it is.
  ScriptKey(const Key& key) : key_(key) {}
  operator Key() const { return key_; }
  friend bool operator==(const ScriptKey& a, const Key& b) { return a.key_ == b; }

 private:
  Key key_ = Key::Char(0);
};

// A snapshot's name, shared rather than held by every step.
class ScriptName {
 public:
  ScriptName() = default;
  explicit ScriptName(std::string name)
      : name_(std::make_shared<const std::string>(std::move(name))) {}
  operator const std::string&() const { return name_ ? *name_ : Empty(); }
  friend bool operator==(const ScriptName& a, std::string_view b) {
    return static_cast<const std::string&>(a) == b;
  }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::shared_ptr<const std::string> name_;
};

struct ScriptStep {
  // kClose: the user closes the display, which ends the run as closing a window does.
  enum class Kind : std::uint8_t { kKey, kSnapshot, kClose };
  Kind kind = Kind::kKey;
  ScriptKey key;    // for a key
  ScriptName name;  // for a snapshot
  // Virtual seconds after the previous key was taken at which this step is due.
  double delay_seconds = 0;
};

// The largest key script read: a million keys, far more than any run types.
constexpr std::size_t kMostKeyScriptBytes = std::size_t{1} << 20;

// The text of the key script file `path`: only a regular file of at most kMostKeyScriptBytes.
// A failure says why in one line.
Result<std::string> ReadKeyScriptFile(const std::string& path);

// The steps of a script; a malformed one is a failure that says why in one line.
Result<std::vector<ScriptStep>> ParseKeyScript(std::string_view text);

}  // namespace twl
