// Reading TWL_PRINTER_TIMEOUT; a value it does not take is an error the user is told about
// before the program starts, rather than a time-out silently other than asked for.
#include "launch/printer_timeout.h"

#include <cstdlib>
#include <string_view>

#include "numbers/numbers.h"
#include "platform/front_end_kit/message_text.h"
#include "platform/machine/printer.h"

namespace twl {

Result<double> ReadPrinterTimeout() {
  const char* named = std::getenv("TWL_PRINTER_TIMEOUT");
  const std::string_view value = named != nullptr ? named : "";
  if (value.empty()) return Printer::kDefaultAnswerSeconds;
  double seconds = 0;
  if (ParsePlainDecimal(value, seconds) && seconds > 0 &&
      seconds <= kLongestPrinterTimeoutSeconds) {
    return seconds;
  }
  return Failed("bad TWL_PRINTER_TIMEOUT \"" + PrintableText(value) +
                "\" (use seconds above 0 and at most 86400, such as 30 or 0.5)");
}

}  // namespace twl
