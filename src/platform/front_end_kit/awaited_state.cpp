// The wait described from what the screen shows, for a window's title and the page.
#include "platform/front_end_kit/awaited_state.h"

#include <cstdio>

#include "platform/front_end_kit/listed_files.h"
#include "platform/front_end_kit/menu_click.h"
#include "platform/front_end_kit/question_keys.h"
#include "platform/machine/code_page.h"

namespace twl {

namespace {

// Never gives "none": that is the default of AwaitedState, for when there is no wait.
std::string_view WaitName(WaitKind kind) {
  switch (kind) {
    case WaitKind::kKey:
      return "key";
    case WaitKind::kText:
      return "text";
    case WaitKind::kNumber:
      return "number";
    case WaitKind::kAnyKey:
      return "any";
  }
  return "key";
}

// Bytes from 128 up pass through unchanged, so `text` must already be UTF-8 for the JSON to be
// valid.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, bytes from 128 up would be negative and be taken for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

// Reads the offer from the screen at each call and keeps nothing between calls. A wait for any key
// skips menu and answers; only a text wait lists files.
AwaitedState AwaitedOnScreen(const Screen& screen, WaitKind kind, std::string_view acting) {
  AwaitedState state;
  state.wait = WaitName(kind);
  if (kind != WaitKind::kAnyKey) {
    if (kind == WaitKind::kKey) {
      for (const ShownMenuLine& line : MenuLinesOnScreen(screen)) {
        // An empty `acting` filters nothing. The comparison is between code page bytes, so it must
        // come before the conversion to UTF-8.
        if (!acting.empty() && acting.find(static_cast<char>(line.letter)) == std::string::npos) {
          continue;
        }
        state.menu += static_cast<char>(line.letter);
        state.words.push_back(CodePageToUtf8(line.words));
      }
      // Converted once as a whole; a letter from 128 up then takes several bytes, so positions in
      // `menu` count characters, not bytes, when matched with `words`.
      state.menu = CodePageToUtf8(state.menu);
    }
    state.answers = QuestionKeysOnScreen(screen);
  }
  if (kind == WaitKind::kText) {
    for (const std::string& name : FilesListedOnScreen(screen)) {
      state.files.push_back(CodePageToUtf8(name));
    }
  }
  // The order decides: a screen showing both a menu and a question counts as "menu". With neither
  // found, a key wait is still a "question", while text and number waits are "typing".
  if (kind == WaitKind::kAnyKey) {
    state.activity = "reading";
  } else if (!state.menu.empty()) {
    state.activity = "menu";
  } else if (!state.answers.empty()) {
    state.activity = "question";
  } else {
    state.activity = kind == WaitKind::kKey ? "question" : "typing";
  }
  return state;
}

// Every field is written even when empty, so the reader finds the same keys each time.
std::string AwaitedJson(const AwaitedState& state) {
  std::string json = "{\"wait\":";
  AppendJsonString(json, state.wait);
  json += ",\"activity\":";
  AppendJsonString(json, state.activity);
  json += ",\"menu\":";
  AppendJsonString(json, state.menu);
  json += ",\"answers\":";
  AppendJsonString(json, state.answers);
  json += ",\"words\":[";
  for (std::size_t i = 0; i < state.words.size(); ++i) {
    if (i > 0) json += ',';
    AppendJsonString(json, state.words[i]);
  }
  json += "],\"files\":[";
  for (std::size_t i = 0; i < state.files.size(); ++i) {
    if (i > 0) json += ',';
    AppendJsonString(json, state.files[i]);
  }
  json += "]}";
  return json;
}

}  // namespace twl
