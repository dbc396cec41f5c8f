// The PC keyboard's keys that are not typed as text: Enter, Backspace, Tab and Escape (which give
// control characters), the function keys and the cursor block, with what the PC gave for each
// alone and with Shift, Ctrl or Alt. Every front end reads its keys through this one table.
// The keys are named as the UI Events standard names them, the names a browser gives its key
// events ("Enter", "F1", "ArrowUp"): the window maps its own key codes to these names, and the
// web page takes them as its browser gives them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/machine/key.h"

namespace twl {

// What a key gives: a character (a control code), or the scan code of a key without one.
struct PcCode {
  bool scan = false;
  unsigned char value = 0;
  friend bool operator==(const PcCode&, const PcCode&) = default;
};

// The modifiers held with a key.
struct PcModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct PcKey {
  std::string_view name;
  PcCode alone;
  // What the key gives with Shift, Ctrl or Alt held; none where it gives what it gives without
  // that modifier.
  std::optional<PcCode> shift;
  std::optional<PcCode> ctrl;
  std::optional<PcCode> alt;
};

// Every key of the table.
std::span<const PcKey> PcKeys();

// The key of that name, or null when the table has none (a key that types text, a modifier).
const PcKey* FindPcKey(std::string_view name);

// What `key` gives with the modifiers `held`: the code of the highest modifier held that it has
// a code for, Alt over Ctrl over Shift, or else what it gives alone.
PcCode PcCodeOf(const PcKey& key, PcModifiers held);

// A code as the machine takes it: the character, or code 0 and the scan code.
Key KeyOf(PcCode code);

}  // namespace twl
