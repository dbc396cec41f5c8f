// What the program waits for, as a window's title and the web page's key bar and hints take it:
// the wait's kind, the activity in force, and the keys the screen offers now (its menu letters,
// its question's answers); for the page, as one JSON object handed over at each change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/screen.h"
#include "platform/machine/wait_kind.h"

namespace twl {

struct AwaitedState {
  // "key", "text", "number", "any", or "none" while the program computes, draws or spins.
  std::string wait = "none";
  // The activity: "menu", "drawing", "viewing", "spinning" as the program shows it, or what a
  // wait makes it ("question", "typing", "reading").
  std::string activity;
  std::string menu;     // the letters of the menu lines on the screen (UTF-8)
  std::string answers;  // the answer letters of the question on the screen
  // What each menu letter's line says, in the order of `menu` (UTF-8), for naming its keys.
  std::vector<std::string> words;
  // The design files a name prompt's screen lists, as their names are typed (UTF-8).
  std::vector<std::string> files;
  friend bool operator==(const AwaitedState&, const AwaitedState&) = default;
};

// The state while the program waits for `kind` with `screen` shown. With `acting` (the keys the
// program says the wait acts on), the menu keeps only the lines whose letter is among them.
AwaitedState AwaitedOnScreen(const Screen& screen, WaitKind kind, std::string_view acting = {});

// The state as the page reads it:
// {"wait":"key","activity":"menu","menu":"TO","answers":"","words":["Triangle
// ...","Options"],"files":[]}.
std::string AwaitedJson(const AwaitedState& state);

}  // namespace twl
