// The screen-print keys: what the screen shows saved as SCREEN01.PNG, SCREEN02.PNG... in the
// current directory, under the first number no file there has yet; on request with a copy at
// the monitor's 4:3 (640 x 480) beside it, scaled as the window scales.
#pragma once

#include <string>

#include "platform/machine/screen.h"
#include "platform/sdl/window_settings.h"

namespace twl {

// The numbers run from 1 to 99, which keeps the names within what DOS could hold.
constexpr int kLastScreenPrintNumber = 99;

struct ScreenPrintOptions {
  bool four_by_three = false;            // also SCREENnn-4x3.PNG, 640 x 480
  ScaleMode scale = ScaleMode::kSmooth;  // how that copy is scaled
};

// "SCREEN07.PNG" for 7.
std::string ScreenPrintName(int number);
// The 4:3 copy's name beside `name`: "SCREEN07-4x3.PNG" for "SCREEN07.PNG".
std::string FourByThreeName(const std::string& name);

// The first name whose file does not exist in the current directory (in any case), nor its 4:3
// copy when `with_copy`; "" when all 99 are taken.
std::string NextScreenPrintName(bool with_copy = false);

// Saves the screen as 640 x 350 through its palette under the next free name (and its 4:3 copy
// when asked); returns that name, or "" when nothing could be saved.
std::string SaveScreenPrint(const Screen& screen, const ScreenPrintOptions& options = {});

}  // namespace twl
