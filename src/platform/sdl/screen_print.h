// The screen-print key: what the screen shows saved as SCREEN01.PNG, SCREEN02.PNG... in the
// current directory, under the first number no file there has yet.
#pragma once

#include <string>

#include "platform/screen.h"

namespace twl {

// The numbers run from 1 to 99, which keeps the names within what DOS could hold.
constexpr int kLastScreenPrintNumber = 99;

// "SCREEN07.PNG" for 7.
std::string ScreenPrintName(int number);

// The first name whose file does not exist in the current directory (in any case), or "" when
// all 99 are taken.
std::string NextScreenPrintName();

// Saves the screen as 640 x 350 through its palette under the next free name; returns that name,
// or "" when nothing could be saved.
std::string SaveScreenPrint(const Screen& screen);

}  // namespace twl
