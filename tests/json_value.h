// Reading JSON in tests: the data a generated page carries, read back the way a browser would,
// into a tree of values. Enough JSON for that (no surrogate pairs); a fault throws.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twl::testkit {

// Parses JSON text by recursive descent into a tree of JsonValue, where `kind` tells which of the
// other fields holds the content. ReadJson hands the text to a JsonReader, whose Whole reads one
// value and refuses anything but white space after it. Value calls itself for nested items and
// String for names and texts. They all share the position at_, which only moves forward, so the
// calls must follow the order of the text.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool flag = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;                            // an array's
  std::vector<std::pair<std::string, JsonValue>> members;  // an object's, in order

  // With duplicate names the first one wins, though `members` keeps them all. A value that is no
  // object has no members, so it throws as well.
  const JsonValue& operator[](const std::string& name) const {
    for (const auto& [key, value] : members) {
      if (key == name) return value;
    }
    throw std::out_of_range("no member " + name);
  }
  const JsonValue& operator[](std::size_t index) const { return items.at(index); }
  // Cuts off the fraction, 2.9 giving 2; the number must fit an int. Other kinds give 0.
  int Int() const { return static_cast<int>(number); }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  JsonValue Whole() {
    JsonValue value = Value();
    Space();
    if (at_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON at " + std::to_string(at_) + ": " + what);
  }
  void Space() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string::npos) {
      ++at_;
    }
  }
  // White space is skipped even when `c` does not follow, so a caller can go on to try another
  // character.
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  // Skips no white space first; Value has done that. Letters left after the word fail in whatever
  // reads next.
  bool Word(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    return true;
  }
  // The loop also stops at the end of the text, where the closing Expect reports the missing
  // quote.
  std::string String() {
    Expect('"');
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\\') {
        if (at_ >= text_.size()) Fail("an escape at the end");
        c = text_[at_++];
        if (c == 'u') {
          const unsigned code =
              static_cast<unsigned>(std::stoul(text_.substr(at_, 4), nullptr, 16));
          at_ += 4;
          if (code < 0x80) {
            out += static_cast<char>(code);
          } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
          }
          continue;
        }
        // The two strings run in parallel: n is at index 5 of `from`, and index 5 of `to` is the
        // line feed.
        const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        const std::size_t which = from.find(c);
        if (which == std::string::npos) Fail("an unknown escape");
        c = to[which];
      }
      out += c;
    }
    Expect('"');
    return out;
  }
  JsonValue Value() {
    Space();
    JsonValue value;
    if (at_ >= text_.size()) Fail("no value");
    const char c = text_[at_];
    if (c == '{') {
      value.kind = JsonValue::Kind::kObject;
      ++at_;
      // The empty object is settled here because the loop needs a member each time round; for the
      // same reason a comma before the closing brace fails.
      if (Take('}')) return value;
      do {
        Space();
        std::string name = String();
        Expect(':');
        value.members.emplace_back(std::move(name), Value());
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      value.kind = JsonValue::Kind::kArray;
      ++at_;
      if (Take(']')) return value;
      do value.items.push_back(Value());
      while (Take(','));
      Expect(']');
    } else if (c == '"') {
      value.kind = JsonValue::Kind::kString;
      value.text = String();
    } else if (Word("true")) {
      value.kind = JsonValue::Kind::kBool;
      value.flag = true;
    } else if (Word("false")) {
      value.kind = JsonValue::Kind::kBool;
    } else if (Word("null")) {
      value.kind = JsonValue::Kind::kNull;
    } else {
      char* end = nullptr;
      value.kind = JsonValue::Kind::kNumber;
      // strtod sets `end` behind what it used; if that is still the start, there was no number.
      value.number = std::strtod(text_.c_str() + at_, &end);
      if (end == text_.c_str() + at_) Fail("not a value");
      at_ = static_cast<std::size_t>(end - text_.c_str());
    }
    return value;
  }

  // A reference, not a copy: the text must outlive the reader. The finished tree holds its own
  // strings.
  const std::string& text_;
  std::size_t at_ = 0;
};

inline JsonValue ReadJson(const std::string& text) {
  return JsonReader(text).Whole();
}

}  // namespace twl::testkit
