// Writing and reading the short code of a design.
#include "model/design_code.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace twl {

namespace {

// Turns a design record into one line of text and back. Encoding walks the record's slots in
// order, rounds the whole numbers and joins the parts with "-". Decoding trims the text, takes the
// type letter and lets a CodeReader hand out separators and fields in the same slot order, so the
// two loops must change together. Either way the first part that does not fit ends the work with a
// failure worded for the user, and no partial result is returned.
constexpr std::string_view kExample = "T-121-0-5-1-9ABCDEF";
// An attribute is its own index here, so 10 is written "A". Reading goes through HexValue instead,
// which takes lower case too.
constexpr std::string_view kDigits = "0123456789ABCDEF";

// Ties a type letter to its kind for both directions. LooksLikeDesignCode, the failure texts and
// KindLetter in design_fields.cpp repeat the letters, so a new kind must be added there as well.
struct TypeLetter {
  char letter;
  DesignKind kind;
};
constexpr TypeLetter kTypes[] = {
    {'T', DesignKind::kTriangle}, {'O', DesignKind::kOneLine}, {'W', DesignKind::kTwoLine}};

// A record entry as LoadDesign stores it into a whole number: rounded, halves to even. Nothing
// when it does not fit 16 bits.
std::optional<int> WholeOf(float value) {
  // A NaN would slip through the range test below, since both comparisons are false for it, and
  // the cast to int would then be undefined.
  if (!std::isfinite(value)) return std::nullopt;
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(static_cast<double>(value));
  // The range is tested after rounding: 32767.25 still fits as 32767, while 32767.5 rounds to
  // 32768 and does not.
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<int>(rounded);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// An empty result keeps a bad character apart from the colour 0. Both "b" and "B" give 11.
std::optional<int> HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Reads the code from left to right: the separators, the signed numbers and the colours.
class CodeReader {
 public:
  // Keeps a view and not a copy, so the text must outlive the reader and the views it hands out.
  explicit CodeReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  std::string_view Rest() const { return text_.substr(at_); }

  // Takes one "-" at most and stays in place when there is none. Call it before each Field, which
  // would otherwise take the separator for a sign.
  bool Separator() {
    if (at_ < text_.size() && text_[at_] == '-') {
      ++at_;
      return true;
    }
    return false;
  }

  // A field: an optional "-", then everything up to the next "-" (or the end).
  std::string_view Field() {
    const std::size_t start = at_;
    // With the separator already taken, a "-" here is a sign: from "--5-1", Separator takes the
    // first "-" and Field returns "-5".
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    while (at_ < text_.size() && text_[at_] != '-') ++at_;
    return text_.substr(start, at_ - start);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// "-?D+" as a whole number of 16 bits.
Result<int> ParseWhole(std::string_view field, std::string_view what) {
  // The sign is cut off just for the digit check; from_chars below gets the whole field, as it
  // reads a leading "-" itself.
  const std::string_view digits = field.substr(!field.empty() && field.front() == '-' ? 1 : 0);
  // An empty field and a lone "-" both leave no digits and are refused here.
  bool plain = !digits.empty();
  for (char c : digits) plain = plain && IsDigit(c);
  if (!plain) return Failed(std::string(what) + " " + Quoted(field) + " is not a whole number");
  long long value = 0;
  const auto [stop, status] = std::from_chars(field.data(), field.data() + field.size(), value);
  // A run of digits too long for long long leaves value at 0, which is within the range, so the
  // status has to be tested too.
  if (status != std::errc() || value < -32768 || value > 32767) {
    return Failed(std::string(what) + " " + std::string(field) + " is outside -32768..32767");
  }
  return static_cast<int>(value);
}

// Some standard libraries (the web edition's) have std::from_chars and std::to_chars for whole
// numbers only. There the C library gives the same results: strtof rounds to nearest as
// from_chars does, and to_chars's fixed form is a whole number's every digit, else the fewest
// digits that read back, placed as fixed decimals.
template <typename Real>
bool ReadFixed(std::string_view text, Real& value) {
  // The test depends on Real, so a library without the overload makes it false and selects the
  // other branch instead of stopping the build.
  if constexpr (requires(const char* p, Real& v) {
                  std::from_chars(p, p, v, std::chars_format::fixed);
                }) {
    const auto [stop, status] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must have been read; a number followed by anything else is a failure.
    return status == std::errc() && stop == text.data() + text.size();
  } else {
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* stop = nullptr;
    const Real read = std::strtof(copy.c_str(), &stop);
    if (errno == ERANGE || stop != copy.c_str() + copy.size()) return false;
    value = read;
    return true;
  }
}

template <typename Real>
std::string WriteFixed(Real value) {
  if constexpr (requires(char* p, Real v) { std::to_chars(p, p, v, std::chars_format::fixed); }) {
    // Room enough for a float in fixed form: the largest has 39 digits before the point, and the
    // smallest needs 44 zeros after it.
    char text[64];
    const auto [stop, status] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return status == std::errc() ? std::string(text, stop) : "0";
  } else {
    char text[64];
    // A whole number is written in full, every digit exact, as to_chars does.
    if (std::trunc(value) == value) {
      std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
      return text;
    }
    // Else the fewest significant digits that read back as `value` (nine always do).
    for (int precision = 0; precision <= 9; ++precision) {
      std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
      if (std::strtof(text, nullptr) == value) break;
    }
    // "-d.ddde+XX" as fixed decimals: the digits, the point moved by the exponent.
    const std::string scientific = text;
    // For 12.75 the text is "1.275e+01": the part before "e" gives the digits "1275", the part
    // after it the exponent 1.
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, e)) {
      if (c >= '0' && c <= '9') digits += c;
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed;
    if (exponent < 0) {
      // A negative exponent puts one zero less than its size after the point: 0.025 is "2.5e-02",
      // so one zero and then "25".
      fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
      fixed = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      // One digit more than the exponent stands before the point: "1275" with exponent 1 becomes
      // "12.75".
      fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
              digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return negative ? "-" + fixed : fixed;
  }
}

// "-?D*(.D+)?" with at least one digit, as a single-precision real.
Result<float> ParseRotations(std::string_view field) {
  // The form is checked by hand because the number readers may take more than a code allows, such
  // as "inf" or, with strtof, an exponent.
  const std::string_view body = field.substr(!field.empty() && field.front() == '-' ? 1 : 0);
  // Without a point, find returns npos and the substr below takes the whole body.
  const std::size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  bool plain = !whole.empty() || !fraction.empty();
  // "5." is refused although it has a digit, while ".5" passes.
  if (point != std::string_view::npos && fraction.empty()) plain = false;
  for (char c : whole) plain = plain && IsDigit(c);
  for (char c : fraction) plain = plain && IsDigit(c);
  if (!plain) {
    return Failed("the rotations " + Quoted(field) + " are not a number such as 5 or 2.5");
  }
  float value = 0;
  if (!ReadFixed(field, value) || !std::isfinite(value)) {
    return Failed("the rotations " + std::string(field) + " are too large for TWL");
  }
  return value;
}

// The shortest plain decimal that reads back as `value` ("5", "2.5", "0.25").
std::string RotationsText(float value) {
  std::string written = WriteFixed(value);
  // Negative zero is written "-0"; this gives both zeros the same code.
  if (written == "-0") written = "0";
  return written;
}

}  // namespace

// A record holding 1010, 121, 0, 5, 1, 7 and then the colours 9 to 15 comes out as kExample.
Result<std::string> EncodeDesignCode(const DesignNumbers& record) {
  const std::optional<int> type = WholeOf(record[kTypeSlot]);
  // Stays 0 when the type does not round to 16 bits or matches no kind, so both cases share one
  // failure.
  char letter = 0;
  for (const TypeLetter& known : kTypes) {
    if (type && *type == TypeCodeOf(known.kind)) letter = known.letter;
  }
  if (letter == 0) {
    return Failed(
        "the design type is none of 1010 (triangles), 1020 (one line) and 1030 (two lines)");
  }
  std::string code(1, letter);
  // Indexed by entry minus kLineLength1Slot. The empty name holds the place of the rotations,
  // which have their own messages.
  constexpr const char* kNames[] = {"chord length 1", "chord length 2", "", "the rotational index"};
  for (int entry = kLineLength1Slot; entry <= kRotationIndexSlot; ++entry) {
    if (entry == kRotationsSlot) {
      if (!std::isfinite(record[kRotationsSlot])) {
        return Failed("the rotations are not a number");
      }
      // Negative rotations give two "-" in a row, as in "--2.5", which the reader splits into
      // separator and sign.
      code += "-" + RotationsText(record[kRotationsSlot]);
      continue;
    }
    const std::optional<int> value = WholeOf(record[static_cast<std::size_t>(entry)]);
    if (!value) {
      return Failed(std::string(kNames[entry - kLineLength1Slot]) + " is outside -32768..32767");
    }
    code += "-" + std::to_string(*value);
  }
  const std::optional<int> count = WholeOf(record[kColorCountSlot]);
  // This bound also keeps the loop below inside the record: position 16 is slot 22, the last one.
  if (!count || *count < 1 || *count > 16) {
    return Failed("the colour count is not 1..16");
  }
  code += "-";
  for (int position = 1; position <= *count; ++position) {
    const std::optional<int> attribute =
        WholeOf(record[static_cast<std::size_t>(kFirstColorSlot + position - 1)]);
    // The attribute becomes an index into kDigits, so the range must hold before the lookup.
    if (!attribute || *attribute < 0 || *attribute > 15) {
      return Failed("the colour at position " + std::to_string(position) +
                    " is not an attribute 0..15");
    }
    code += kDigits[static_cast<std::size_t>(*attribute)];
  }
  return code;
}

Result<DesignNumbers> DecodeDesignCode(std::string_view code) {
  while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
  // A line end is dropped at the back only, where a code read or pasted as a line carries it.
  while (!code.empty() && (code.back() == ' ' || code.back() == '\t' || code.back() == '\n' ||
                           code.back() == '\r')) {
    code.remove_suffix(1);
  }
  const std::string shape = "a design code reads like " + std::string(kExample) +
                            ": type, chord lengths 1 and 2, rotations, rotational index, colours";
  // Must come before code.front(), which is undefined on an empty view.
  if (code.empty()) {
    return Failed("the design code is empty; " + shape);
  }
  // Starting from zeros leaves the colour positions beyond the count at 0 and lets the type slot
  // show below whether a letter matched.
  DesignNumbers record{};
  const char letter = Upper(code.front());
  for (const TypeLetter& known : kTypes) {
    if (letter == known.letter) record[kTypeSlot] = static_cast<float>(TypeCodeOf(known.kind));
  }
  if (record[kTypeSlot] == 0) {
    return Failed("the design type " + Quoted(code.substr(0, 1)) +
                  " is none of T (triangles), O (one line) and W (two lines)");
  }
  CodeReader reader(code.substr(1));
  constexpr const char* kNames[] = {"chord length 1", "chord length 2", "", "the rotational index"};
  for (int entry = kLineLength1Slot; entry <= kRotationIndexSlot; ++entry) {
    if (!reader.Separator()) {
      return Failed("the code " + Quoted(code) + " ends too early or lacks a \"-\"; " + shape);
    }
    const std::string_view field = reader.Field();
    if (entry == kRotationsSlot) {
      const Result<float> rotations = ParseRotations(field);
      if (!rotations) return rotations.failure();
      record[kRotationsSlot] = *rotations;
      continue;
    }
    const Result<int> value = ParseWhole(field, kNames[entry - kLineLength1Slot]);
    if (!value) return value.failure();
    // A float holds every 16-bit whole number exactly, so encoding the record again gives the same
    // number.
    record[static_cast<std::size_t>(entry)] = static_cast<float>(*value);
  }
  if (!reader.Separator()) {
    return Failed("the code " + Quoted(code) + " has no colours; " + shape);
  }
  // The colours are all that is left, so a further "-" is reported as a bad colour digit and not
  // read as another field.
  const std::string_view colors = reader.Rest();
  // At most 16 digits keeps the last write below at slot 22.
  if (colors.empty() || colors.size() > 16) {
    return Failed("the colours " + Quoted(colors) + " are " + std::to_string(colors.size()) +
                  " digits: a design has 1 to 16 colours, one hexadecimal digit (0-9, A-F) each");
  }
  record[kColorCountSlot] = static_cast<float>(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const std::optional<int> attribute = HexValue(colors[i]);
    if (!attribute) {
      return Failed("the colour " + Quoted(colors.substr(i, 1)) + " in " + Quoted(colors) +
                    " is not a hexadecimal digit (0-9, A-F)");
    }
    record[static_cast<std::size_t>(kFirstColorSlot) + i] = static_cast<float>(*attribute);
  }
  return record;
}

bool LooksLikeDesignCode(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // The size test comes first so that text[1] exists. Two characters decide, so "T-shirt" passes
  // too; DecodeDesignCode does the real check.
  if (text.size() < 2 || text[1] != '-') return false;
  const char letter = Upper(text[0]);
  return letter == 'T' || letter == 'O' || letter == 'W';
}

}  // namespace twl
