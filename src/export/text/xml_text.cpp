// Escaping text for XML.
#include "export/text/xml_text.h"

#include <cstddef>

namespace twl::exporter {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[at] (1..4) whose character XML can
// hold, or 0: a stray or overlong byte, a surrogate, U+FFFE, U+FFFF or beyond U+10FFFF.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // Every ASCII byte counts as one good character here, control characters included; XmlText drops
  // the ones XML cannot hold later.
  if (lead < 0x80) return 1;
  // The lead ranges leave out 0x80 to 0xC1, which are continuation bytes or could only begin an
  // overlong pair, and everything above 0xF4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // This must come before the loop, which would otherwise read past the end of the view when the
  // text stops in the middle of a sequence.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // E0 80 80 gives code 0, below 0x800, so it is overlong; F4 90 80 80 gives 0x110000, beyond the
  // last character.
  if (code < least || code > 0x10FFFF) return 0;
  if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

}  // namespace

std::string WellFormedUtf8(std::string_view text) {
  std::string made;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    if (length == 0) {
      made += kReplacement;
      // Only one byte is skipped, so a good character right after a broken sequence survives. The
      // surrogate ED A0 80 becomes three replacements, one a byte.
      ++at;
    } else {
      made.append(text.substr(at, length));
      at += length;
    }
  }
  return made;
}

std::string XmlText(std::string_view text) {
  std::string xml;
  for (const char c : WellFormedUtf8(text)) {
    switch (c) {
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '&':
        xml += "&amp;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        // Without the cast, a signed char would make the bytes of multi-byte characters negative,
        // and they would be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
          xml += c;
        }
    }
  }
  return xml;
}

}  // namespace twl::exporter
