// The winding player's page: web/player's HTML with its style and script inside, joined when
// the program is built. Its script element "design" holds "{}" for the design's data.
#pragma once

#include <string_view>

namespace twl::exporter {

std::string_view PlayerPage();

}  // namespace twl::exporter
