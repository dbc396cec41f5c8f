/*
 * Filters the control bytes in one pass, then converts what is left to UTF-8.
 */
#include "platform/front_end_kit/printed_text.h"

#include "platform/machine/code_page.h"

namespace twl {

std::string PrintedText(std::string_view printer_bytes) {
  std::string kept;
  kept.reserve(printer_bytes.size());
  for (std::size_t i = 0; i < printer_bytes.size(); ++i) {
    const char c = printer_bytes[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      // The LF still to come ends the line, so CR LF gives one "\n".
      if (i + 1 < printer_bytes.size() && printer_bytes[i + 1] == '\n') continue;
      kept += '\n';
    } else if (c == '\f') {
      kept += '\n';
    } else if (c == '\n' || c == '\t' || (byte >= 0x20 && byte != 0x7F)) {
      // Bytes from 0x80 up come here too; compared as a signed `char` they would be lost.
      kept += c;
    }
  }
  return CodePageToUtf8(kept);
}

}  // namespace twl
