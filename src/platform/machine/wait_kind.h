// What the program waits for when it waits for the keyboard: one key of a choice (a menu, a
// Y/N question), a typed line (a number or text) ended with Enter, or any key at all.
#pragma once

namespace twl {

enum class WaitKind { kKey, kText, kNumber, kAnyKey };

}  // namespace twl
