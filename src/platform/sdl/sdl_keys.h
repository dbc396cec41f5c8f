// Keys of the window as the PC keyboard gave them: typed characters in code page 437, control
// keys as their ASCII codes, keys without a character as code 0 and the PC scan code.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/machine/key.h"

namespace twl {

// The key a key press gives when it types no text: Enter, Backspace, Escape, Tab, Ctrl+letter,
// function keys, cursor keys... Nothing for keys whose character arrives as typed text.
std::optional<Key> PcKeyForKeyDown(const SDL_Keysym& keysym);

// The characters of typed UTF-8 text in code page 437; characters it lacks are dropped.
std::vector<Key> PcKeysForText(std::string_view utf8);

// Turns a letter A..Z into a..z and back, as Caps Lock does; other keys stay as they are.
void FlipLetterCase(Key& key);

}  // namespace twl
