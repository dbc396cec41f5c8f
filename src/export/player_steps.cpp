// The winding player's steps as columns, and the words of each step.
#include "export/player_steps.h"

#include <charconv>
#include <map>
#include <string_view>
#include <tuple>

#include "export/colour_names.h"
#include "export/json_text.h"
#include "platform/ega_colors.h"

namespace twl::exporter {

namespace {

// The words of each step, the same words given one number: the page's "words" table.
class WordsTable {
 public:
  // Looks the step up twice: by_step_ answers for a combination met before without building any
  // words; otherwise numbers_ tells whether another combination already gave the same words.
  // Without a thread change the value leaves no trace in the words, so plain steps of values 4 and
  // 14 are two keys sharing one number.
  int Number(const WindingStep& step) {
    const std::tuple key{step.thread_change, step.jump_from_pin.has_value(), step.value};
    const auto known = by_step_.find(key);
    if (known != by_step_.end()) return known->second;
    const StepWords words = WordsOf(step.thread_change, step.jump_from_pin.has_value(), step.value);
    // The size before the push is the index the words will get, so a number is always a position
    // in table_; when the words are known, emplace keeps their old number.
    const auto [entry, added] = numbers_.emplace(words, static_cast<int>(table_.size()));
    if (added) table_.push_back(words);
    by_step_.emplace(key, entry->second);
    return entry->second;
  }
  // Entries go out in the order of their numbers, which is how a step's number finds its words.
  std::string Json() const {
    std::string json = "[";
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const StepWords& w = table_[i];
      json += std::string(i ? "," : "") + "{\"change\":" + (w.thread_change ? "true" : "false") +
              ",\"jump\":" + JsonString(w.jump) + ",\"said\":" + JsonString(w.said) + "}";
    }
    return json + "]";
  }

 private:
  std::map<std::tuple<bool, bool, int>, int> by_step_;  // what the words depend on
  std::map<StepWords, int> numbers_;
  std::vector<StepWords> table_;
};

// `name` and the numbers of `value` for each step, appended to `json`.
template <typename Value>
void AppendColumn(std::string& json, std::string_view name, const std::vector<WindingStep>& steps,
                  Value value) {
  json += name;
  json += '[';
  // Room for any 32-bit int, at most 11 characters with its sign; to_chars writes no terminating
  // zero, so the length comes from its end pointer.
  char digits[16];
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i) json += ',';
    const auto written = std::to_chars(digits, digits + sizeof digits, value(steps[i]));
    json.append(digits, static_cast<std::size_t>(written.ptr - digits));
  }
  json += ']';
}

// The columns run in parallel: entry i of each belongs to step i. Filling the last one also adds
// new words to `words`.
void AppendOrder(std::string& json, const WindingList& list, WordsTable& words) {
  const std::vector<WindingStep>& s = list.steps;
  json.reserve(json.size() + s.size() * 24);
  AppendColumn(json, "{\"from\":", s, [](const WindingStep& t) { return t.from_pin; });
  AppendColumn(json, ",\"to\":", s, [](const WindingStep& t) { return t.to_pin; });
  AppendColumn(json, ",\"colour\":", s, [](const WindingStep& t) { return t.attribute; });
  AppendColumn(json, ",\"pass\":", s, [](const WindingStep& t) { return t.pass; });
  AppendColumn(json, ",\"position\":", s, [](const WindingStep& t) { return t.position; });
  // 0 stands for no jump, as pins count from 1.
  AppendColumn(json, ",\"jump\":", s,
               [](const WindingStep& t) { return t.jump_from_pin.value_or(0); });
  AppendColumn(json, ",\"words\":", s, [&words](const WindingStep& t) { return words.Number(t); });
  json += '}';
}

}  // namespace

// {jump}, {from} and {to} stay as placeholders, so steps between different pins can share words.
// With both flags set, `said` reads "jump from pin {jump}. change thread to NAME. {from} to {to}".
StepWords WordsOf(bool thread_change, bool jump, int value) {
  StepWords words;
  words.thread_change = thread_change;
  if (jump) {
    words.jump = "jump from pin {jump}";
    words.said = words.jump + ". ";
  }
  if (thread_change) words.said += "change thread to " + std::string(ColourName(value)) + ". ";
  words.said += "{from} to {to}";
  return words;
}

// Returns members without their enclosing braces, for the caller to place inside an object.
std::string PlayerStepsJson(const WindingList& walk, const WindingList& by_colour,
                            const ColorValues& colors) {
  std::string json = "\"colours\":[";
  for (std::size_t a = 0; a < colors.size(); ++a) {
    const int value = colors[a];
    const std::string name(ColourName(value));
    json += std::string(a ? "," : "") + "{\"value\":" + std::to_string(value) +
            ",\"rgb\":" + JsonString(HexColour(EgaToRgb(value))) + ",\"name\":" + JsonString(name) +
            ",\"line\":" + JsonString(name + " (colour " + std::to_string(a) + ")") + "}";
  }
  WordsTable words;
  // Built apart because the words table, which precedes the orders in the text, is complete only
  // once both orders have been through it.
  std::string orders = ",\"orders\":{\"walk\":";
  AppendOrder(orders, walk, words);
  orders += ",\"colour\":";
  AppendOrder(orders, by_colour, words);
  return json + "],\"words\":" + words.Json() + orders + "}";
}

}  // namespace twl::exporter
