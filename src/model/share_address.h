// The address that shares a design: the web edition's page, then "#d=" and the design's short
// code, then "&p=" and the palette (1..3), such as "index.html#d=T-120-120-5-4-68C8&p=3". The
// page's Share and Explore and the contact sheet's links all make it here.
#pragma once

#include <string>
#include <string_view>

namespace twl {

// The address of `code` in palette `palette` on the page `page` (any fragment of it dropped).
std::string ShareAddress(std::string_view page, std::string_view code, int palette);

}  // namespace twl
