// The design files a get or delete dialogue lists on the screen, read back as a person reads
// them, so that the page can offer each as a button that types its name.
#pragma once

#include <string>
#include <vector>

#include "platform/machine/screen.h"

namespace twl {

// The names (without ".T^W", as they are typed at the name prompt) of the design files listed
// on the screen, in the order shown, when the screen shows the list of design files; none
// otherwise. Names are in the machine's code page.
std::vector<std::string> FilesListedOnScreen(const Screen& screen);

}  // namespace twl
