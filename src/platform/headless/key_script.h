// The key script of a headless run: keys, waits and snapshots, as written in the file that
// TWL_KEYS names. Every character is a key, a line end is Enter, "{{" is "{", "{NAME}" a
// special key, "{WAIT s}" a pause before the next key and "{SNAP name}" a snapshot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace twl {

struct ScriptStep {
  enum class Kind { kKey, kSnapshot };
  Kind kind = Kind::kKey;
  Key key;           // for a key
  std::string name;  // for a snapshot
  // Virtual seconds after the previous key was taken at which this step is due.
  double delay_seconds = 0;
};

// Parses a script; on a malformed one returns false and a one-line reason in `error`.
bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace twl
