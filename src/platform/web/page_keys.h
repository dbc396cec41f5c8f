// The PC's keys (pc_keys.h) as the web page takes them: by the browser's key names, as the page's
// numbers, for every combination of Shift, Ctrl, Alt and Meta held. The page leaves a key with a
// character (Enter, Backspace, Tab, Escape) to the browser when Ctrl, Alt or Meta is held, as
// those are the browser's shortcuts, and takes it with Shift as without; a key without a
// character gives the PC's code for the modifiers held, whatever Meta does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/front_end_kit/pc_keys.h"

namespace twl {

// A key without a character is this flag with its scan code in the low byte; a character is its
// code as it stands.
constexpr int kPageScanKey = 0x1000000;

struct PageModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The number the page types for browser key `name` with `held`, or nothing where the key is
// not in the table or the page leaves it to the browser.
std::optional<int> PageKeyCode(std::string_view name, PageModifiers held);

// Every key of the table as the page reads it: a JSON object from each key's name to its 16
// numbers (null where the page leaves the key to the browser), the one for the modifiers held at
// Shift 1 + Ctrl 2 + Alt 4 + Meta 8. For example "Tab":[9,9,null,null,...].
std::string PageKeyTableJson();

// What the page's own Caps Lock, while on, makes of the character `code` it types: a letter
// a..z in upper case, with Shift held or not (so a visitor who types capitals gets them too);
// every other code as it is.
int CapsLockCode(int code);

}  // namespace twl
