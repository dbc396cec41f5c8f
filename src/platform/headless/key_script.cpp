// Parsing the key script.
#include "platform/headless/key_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "numbers/numbers.h"
#include "platform/front_end_kit/message_text.h"
#include "platform/headless/snapshot_name.h"
#include "platform/machine/font.h"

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
      table.emplace("F" + std::to_string(f),
                    ScanKey(static_cast<unsigned char>(scan::kF1 + f - 1)));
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

// A wait: a plain decimal number of seconds, at most a billion of them.
bool ParseSeconds(const std::string& text, double& seconds) {
  return ParsePlainDecimal(text, seconds) && seconds <= 1e9;
}

// A character code: one to three decimal digits, 0..255.
bool ParseCharacterCode(const std::string& text, int& code) {
  if (text.empty() || text.size() > 3) return false;
  code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    code = code * 10 + (c - '0');
  }
  return code <= 255;
}

// A command as the message about it shows it, on one line: "{CHR abc}"; a long command cut
// short, and what a terminal cannot show as it is (a line end inside the braces, bytes of no
// UTF-8 character) escaped.
std::string Quoted(const std::string& command) {
  constexpr std::size_t kShownBytes = 60;
  std::size_t cut = std::min(command.size(), kShownBytes);
  // Never inside a character: one the cut would split goes whole into the "...".
  while (cut < command.size() && cut + 3 > kShownBytes &&
         (static_cast<unsigned char>(command[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return "\"{" + PrintableText(std::string_view(command).substr(0, cut)) +
         (cut < command.size() ? "..." : "") + "}\"";
}

}  // namespace

Result<std::vector<ScriptStep>> ParseKeyScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  double pending_delay = 0;
  const auto add_key = [&](Key key) {
    steps.push_back({ScriptStep::Kind::kKey, ScriptKey(key), ScriptName(), pending_delay});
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
        return Failed("unclosed \"{\" at character " + std::to_string(i + 1));
      }
      const std::string command(text.substr(i + 1, close - i - 1));
      i = close + 1;
      const std::size_t blank = command.find(' ');
      const std::string word = command.substr(0, blank);
      const std::string argument = blank == std::string::npos ? "" : command.substr(blank + 1);
      if (word == "WAIT") {
        double seconds = 0;
        if (!ParseSeconds(argument, seconds)) {
          return Failed("bad wait " + Quoted(command));
        }
        pending_delay += seconds;
      } else if (word == "SNAP") {
        if (!IsSnapshotName(argument)) {
          return Failed("bad snapshot name " + Quoted(command) + " (letters, digits, - _ . only)");
        }
        // A snapshot is due at the script's time at its place; the wait before it also counts
        // towards the next key.
        steps.push_back(
            {ScriptStep::Kind::kSnapshot, ScriptKey(), ScriptName(argument), pending_delay});
      } else if (command == "CLOSE") {
        steps.push_back({ScriptStep::Kind::kClose, ScriptKey(), ScriptName(), pending_delay});
        pending_delay = 0;
      } else if (word == "CHR") {
        int code = 0;
        if (!ParseCharacterCode(argument, code)) {
          return Failed("bad character code " + Quoted(command));
        }
        add_key(CharKey(static_cast<unsigned char>(code)));
      } else if (const auto named = NamedKeys().find(command); named != NamedKeys().end()) {
        add_key(named->second);
      } else {
        return Failed("unknown key " + Quoted(command));
      }
    } else {
      const unsigned char code = DecodeCharacter(text, i);
      if (code != 0) add_key(CharKey(code));
    }
  }
  return steps;
}

Result<std::string> ReadKeyScriptFile(const std::string& path) {
  const auto cannot_read = [&path] {
    return "cannot read the key script " + PrintableText(path) + ": " + std::strerror(errno);
  };
  // Opened without waiting, so that a FIFO cannot hold the run before it starts.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failed(cannot_read());
  std::string error;  // empty while all is well
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = cannot_read();
  } else if (!S_ISREG(info.st_mode)) {
    error = "the key script " + PrintableText(path) + " is not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > kMostKeyScriptBytes) {
    error = "the key script " + PrintableText(path) + " is too large (" +
            std::to_string(info.st_size) + " bytes; at most " +
            std::to_string(kMostKeyScriptBytes) + ")";
  }
  std::string text;
  char buffer[1 << 16];
  while (error.empty()) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      error = cannot_read();
    } else if (count == 0) {
      break;
    } else if (text.size() + static_cast<std::size_t>(count) > kMostKeyScriptBytes) {
      // It grew while it was read.
      error = "the key script " + PrintableText(path) + " is too large (at most " +
              std::to_string(kMostKeyScriptBytes) + " bytes)";
    } else {
      text.append(buffer, static_cast<std::size_t>(count));
    }
  }
  // Only read from: its close can lose nothing.
  ::close(fd);
  if (!error.empty()) return Failed(error);
  return text;
}

}  // namespace twl
