// The winding player's steps as columns, and the words of each step.
#include "export/winding/player_steps.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"
#include "export/text/json_text.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// The words of each step, the same words given one number: the page's "words" table.
class WordsTable {
 public:
  // Two lookups: facts met before give their number without building any words, and new facts
  // whose words are already known share that number. Steps in the middle of two colours, for
  // example, differ in `value` but both read just "{from} to {to}".
  int Number(const StepFacts& facts) {
    const auto known = by_facts_.find(facts);
    if (known != by_facts_.end()) return known->second;
    const StepWords words = WordsOf(facts);
    // The number offered is the size of the table before the push, so a number is also the index
    // of its words in table_. When the words are known, emplace keeps the old number and nothing
    // is pushed.
    const auto [entry, added] = numbers_.emplace(words, static_cast<int>(table_.size()));
    if (added) table_.push_back(words);
    by_facts_.emplace(facts, entry->second);
    return entry->second;
  }
  // Writes the table in number order, so the page can use a number as an index. It holds only what
  // Number has met so far, so it must run after the columns that use it.
  std::string Json() const {
    std::string json = "[";
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const StepWords& w = table_[i];
      json += std::string(i ? "," : "") + "{\"change\":" + (w.thread_change ? "true" : "false") +
              ",\"thread\":" + JsonString(w.thread) + ",\"tieOn\":" + JsonString(w.tie_on) +
              ",\"jump\":" + JsonString(w.jump) + ",\"tieOff\":" + JsonString(w.tie_off) +
              ",\"said\":" + JsonString(w.said) + "}";
    }
    return json + "]";
  }

 private:
  std::map<StepFacts, int> by_facts_;
  std::map<StepWords, int> numbers_;
  std::vector<StepWords> table_;
};

// The facts of each step of `list`: where each colour begins and ends in this order, and
// which way a jump goes round the rim.
std::vector<StepFacts> FactsOf(const WindingList& list, JumpThread jumps) {
  const std::vector<WindingStep>& s = list.steps;
  // Both arrays are indexed by the attribute, which must therefore be 0 to 15.
  std::array<std::size_t, 16> last{};
  std::array<bool, 16> seen{};
  // Later steps overwrite earlier ones, which leaves the index of each colour's last step. An
  // unused colour keeps 0, but no step looks it up.
  for (std::size_t i = 0; i < s.size(); ++i) last[static_cast<std::size_t>(s[i].attribute)] = i;
  std::vector<StepFacts> facts;
  facts.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const WindingStep& step = s[i];
    const auto attribute = static_cast<std::size_t>(step.attribute);
    StepFacts f;
    f.thread_change = step.thread_change;
    f.first = !seen[attribute];
    f.last = last[attribute] == i;
    f.jump = step.jump_from_pin.has_value();
    f.jumps = jumps;
    // The rim fields are filled only when the thread is carried. For a cut they keep their
    // defaults, so cuts over different distances compare equal and share one entry of words.
    if (f.jump && jumps == JumpThread::kAlongRim) {
      const RimWay way = RimWayOf(*step.jump_from_pin, step.from_pin);
      f.rim_pins = way.pins;
      f.clockwise = way.clockwise;
    }
    f.value = step.value;
    // Set only after f.first has been read, or no step would count as its colour's first.
    seen[attribute] = true;
    facts.push_back(f);
  }
  return facts;
}

// `name` and the numbers of `value` for each step (by its index), appended to `json`.
template <typename Value>
void AppendColumn(std::string& json, std::string_view name, std::size_t steps, Value value) {
  // `name` brings its own punctuation: the opening brace or a comma, the quoted key and the colon.
  json += name;
  json += '[';
  char digits[16];
  for (std::size_t i = 0; i < steps; ++i) {
    if (i) json += ',';
    // to_chars writes no terminating null, so the length comes from the pointer it returns. A
    // 32-bit int takes at most 11 characters, so 16 are enough.
    const auto written = std::to_chars(digits, digits + sizeof digits, value(i));
    json.append(digits, static_cast<std::size_t>(written.ptr - digits));
  }
  json += ']';
}

void AppendOrder(std::string& json, const WindingList& list, JumpThread jumps, WordsTable& words) {
  const std::vector<WindingStep>& s = list.steps;
  const std::vector<StepFacts> facts = FactsOf(list, jumps);
  json.reserve(json.size() + s.size() * 24);
  const std::size_t n = s.size();
  AppendColumn(json, "{\"from\":", n, [&s](std::size_t i) { return s[i].from_pin; });
  AppendColumn(json, ",\"to\":", n, [&s](std::size_t i) { return s[i].to_pin; });
  AppendColumn(json, ",\"colour\":", n, [&s](std::size_t i) { return s[i].attribute; });
  AppendColumn(json, ",\"pass\":", n, [&s](std::size_t i) { return s[i].pass; });
  AppendColumn(json, ",\"position\":", n, [&s](std::size_t i) { return s[i].position; });
  AppendColumn(json, ",\"jump\":", n,
               [&s](std::size_t i) { return s[i].jump_from_pin.value_or(0); });
  // Writing this column is what fills the table: words get their numbers in the order the steps
  // first need them.
  AppendColumn(json, ",\"words\":", n, [&](std::size_t i) { return words.Number(facts[i]); });
  json += '}';
}

}  // namespace

StepWords WordsOf(const StepFacts& facts) {
  StepWords words;
  const std::string name(ColorName(facts.value));
  words.thread_change = facts.thread_change;
  if (facts.thread_change) {
    words.thread = "change thread to " + name;
    // A colour wound before left its thread where its last chord ended.
    if (!facts.first) {
      // After a jump the waiting thread is at the pin the jump leaves; without one it is already
      // at the pin where this chord starts.
      words.thread +=
          std::string(": its thread waits at pin ") + (facts.jump ? "{jump}" : "{from}");
    }
  }
  if (facts.first) {
    // After a thread change the colour has just been named, so it is left out: "change thread to
    // brown. tie on at pin {from}. {from} to {to}". The very first step has no change before it
    // and names the colour here.
    words.tie_on = "tie on " + (facts.thread_change ? std::string() : name + " ") + "at pin {from}";
  }
  if (facts.jump && facts.jumps == JumpThread::kCut) {
    words.jump = "cut and tie off at pin {jump}, tie on at pin {from}";
  } else if (facts.jump) {
    words.jump = "carry the thread along the rim from pin {jump} to pin {from}, " +
                 std::string(facts.clockwise ? "clockwise" : "anticlockwise") + ", " +
                 std::to_string(facts.rim_pins) + (facts.rim_pins == 1 ? " pin" : " pins");
  }
  if (facts.last) words.tie_off = "tie off at pin {to}";
  // The order is the order of the work: take the thread, tie it on, make the jump, then wind the
  // chord and tie off. A step with no extras is only "{from} to {to}", with no full stop.
  for (const std::string* part : {&words.thread, &words.tie_on, &words.jump}) {
    if (!part->empty()) words.said += *part + ". ";
  }
  words.said += "{from} to {to}";
  if (!words.tie_off.empty()) words.said += ". " + words.tie_off;
  return words;
}

std::string PlayerStepsJson(const WindingList& walk, const WindingList& by_color,
                            const ColorValues& colors, JumpThread jumps) {
  std::string json = "\"colours\":[";
  for (std::size_t a = 0; a < colors.size(); ++a) {
    const int value = colors[a];
    const std::string name(ColorName(value));
    json += std::string(a ? "," : "") + "{\"value\":" + std::to_string(value) +
            ",\"rgb\":" + JsonString(HexColor(EgaToRgb(value))) + ",\"name\":" + JsonString(name) +
            ",\"line\":" + JsonString(name + " (colour " + std::to_string(a) + ")") + "}";
  }
  // Where each pin stands, pin 1 first, on a circle of radius 1 round the origin with y growing
  // downwards: the page draws the circle from these and computes no pin of its own.
  json += "],\"pins\":[";
  for (int pin = 1; pin <= kPins; ++pin) {
    const Point point = PinPoint(pin, 0, 0, 1);
    char text[48];
    // Adding 0.0 turns a negative zero into a plain zero, so it is not printed with a minus sign.
    // On a circle of radius 1 a pair with its comma takes at most 22 characters, well within the
    // buffer.
    std::snprintf(text, sizeof text, "%s[%.6f,%.6f]", pin > 1 ? "," : "", point.x + 0.0,
                  point.y + 0.0);
    json += text;
  }
  // Both orders share one table, so equal words have the same number in each. The orders are built
  // into their own string first, because "words" stands before them in the JSON but is complete
  // only after both have been written.
  WordsTable words;
  std::string orders = ",\"orders\":{\"walk\":";
  AppendOrder(orders, walk, jumps, words);
  orders += ",\"colour\":";
  AppendOrder(orders, by_color, jumps, words);
  return json + "],\"words\":" + words.Json() + orders + "}";
}

}  // namespace twl::exporter
