// The printer's answer time from the environment: TWL_PRINTER_TIMEOUT, in seconds, for a
// printer slower to answer than most (a network printer) or a test that wants a quick time-out.
#pragma once

#include "numbers/result.h"

namespace twl {

// The longest answer time taken, a day: a printer that needs more is not there.
constexpr double kLongestPrinterTimeoutSeconds = 86400;

// The seconds TWL_PRINTER_TIMEOUT names (the printer's default when unset or empty), or a
// failure that says in one line why not when it holds anything but a plain decimal number above
// 0 and at most kLongestPrinterTimeoutSeconds.
Result<double> ReadPrinterTimeout();

}  // namespace twl
