// The answers of a question on the screen, read back as a person reads them: a question names
// its answers as letters between slashes in brackets, "(Y/N)", "(Y/N/Q)", "(Y/N - RET)".
#pragma once

#include <string>

#include "platform/machine/screen.h"

namespace twl {

// The answer letters of the question in force ("YN", "YNQ"): the one on the cursor's row, or on
// the nearest row above it that is not blank; "" when that row asks none. A single letter in
// brackets, "(T)", is no question.
std::string QuestionKeysOnScreen(const Screen& screen);

}  // namespace twl
