// Parsing the key script.
#include "platform/headless/key_script.h"

#include <cstdlib>
#include <map>

#include "platform/font.h"

namespace twl {

namespace {

const std::map<std::string, Key>& NamedKeys() {
  static const std::map<std::string, Key> keys = [] {
    std::map<std::string, Key> table = {
        {"ENTER", CharKey(kEnter)},
        {"ESC", CharKey(kEscape)},
        {"BS", CharKey(kBackspace)},
        {"TAB", CharKey(kTab)},
        {"SPACE", CharKey(' ')},
        {"UP", ScanKey(scan::kUp)},
        {"DOWN", ScanKey(scan::kDown)},
        {"LEFT", ScanKey(scan::kLeft)},
        {"RIGHT", ScanKey(scan::kRight)},
        {"HOME", ScanKey(scan::kHome)},
        {"END", ScanKey(scan::kEnd)},
        {"DEL", ScanKey(scan::kDelete)},
        {"INS", ScanKey(scan::kInsert)},
        {"PGUP", ScanKey(scan::kPageUp)},
        {"PGDN", ScanKey(scan::kPageDown)},
        {"F11", ScanKey(scan::kF11)},
        {"F12", ScanKey(scan::kF12)},
    };
    for (int f = 1; f <= 10; ++f) {
      table["F" + std::to_string(f)] = ScanKey(static_cast<unsigned char>(scan::kF1 + f - 1));
    }
    return table;
  }();
  return keys;
}

// The code page 437 character for the UTF-8 sequence at `text[i]`, advancing `i`; 0 if none.
unsigned char DecodeCharacter(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  std::size_t j = i + 1;
  for (int k = 1; k < length && j < text.size(); ++k, ++j) {
    code = (code << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
  }
  i = j;
  for (int c = 128; c < 256; ++c) {
    if (Cp437ToUnicode(static_cast<unsigned char>(c)) == code) return static_cast<unsigned char>(c);
  }
  return 0;
}

bool IsSnapshotName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return name[0] != '.';
}

}  // namespace

bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error) {
  steps.clear();
  double pending_delay = 0;
  const auto add_key = [&](Key key) {
    steps.push_back({ScriptStep::Kind::kKey, std::move(key), "", pending_delay});
    pending_delay = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      add_key(CharKey(kEnter));
      i += 2;
    } else if (c == '\n') {
      add_key(CharKey(kEnter));
      ++i;
    } else if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
      add_key(CharKey('{'));
      i += 2;
    } else if (c == '{') {
      const std::size_t close = text.find('}', i);
      if (close == std::string_view::npos) {
        error = "unclosed \"{\" at character " + std::to_string(i + 1);
        return false;
      }
      const std::string command(text.substr(i + 1, close - i - 1));
      i = close + 1;
      const std::size_t blank = command.find(' ');
      const std::string word = command.substr(0, blank);
      const std::string argument = blank == std::string::npos ? "" : command.substr(blank + 1);
      if (word == "WAIT") {
        char* end = nullptr;
        const double seconds = std::strtod(argument.c_str(), &end);
        if (argument.empty() || *end != '\0' || !(seconds >= 0) || seconds > 1e9) {
          error = "bad wait \"{" + command + "}\"";
          return false;
        }
        pending_delay += seconds;
      } else if (word == "SNAP") {
        if (!IsSnapshotName(argument)) {
          error = "bad snapshot name \"{" + command + "}\" (letters, digits, - _ . only)";
          return false;
        }
        // A snapshot is due at the script's time at its place; the wait before it also counts
        // towards the next key.
        steps.push_back({ScriptStep::Kind::kSnapshot, Key(), argument, pending_delay});
      } else if (word == "CHR") {
        const int code = std::atoi(argument.c_str());
        if (argument.empty() || code < 0 || code > 255) {
          error = "bad character code \"{" + command + "}\"";
          return false;
        }
        add_key(CharKey(static_cast<unsigned char>(code)));
      } else if (const auto named = NamedKeys().find(command); named != NamedKeys().end()) {
        add_key(named->second);
      } else {
        error = "unknown key \"{" + command + "}\"";
        return false;
      }
    } else {
      const unsigned char code = DecodeCharacter(text, i);
      if (code != 0) add_key(CharKey(code));
    }
  }
  return true;
}

}  // namespace twl
