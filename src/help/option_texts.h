// The explanation lines of the time delays and options pages, each with its row.
#pragma once

#include <span>

#include "help/text_rows.h"

namespace twl {

// Time Delays Set Function: the view delay (rows 4-11) and the rotation delay (rows 4-10).
std::span<const TextRow> TimeDelaysPage1Text();
std::span<const TextRow> TimeDelaysPage2Text();
// Automatic Program Flow: the explanation page (rows 4-22), the flag page before the
// question (rows 4-6) and after the confirmation (rows 12-15).
std::span<const TextRow> AutoFlowPage1Text();
std::span<const TextRow> AutoFlowPage2Text();
std::span<const TextRow> AutoFlowPage2Closing();

}  // namespace twl
