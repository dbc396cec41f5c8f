// Bytes as base64 text, for pictures carried inside a page or an SVG as data: addresses.
#pragma once

#include <string>
#include <string_view>

namespace twl::exporter {

// `bytes` in base64 with "=" padding, in one line.
std::string Base64(std::string_view bytes);

}  // namespace twl::exporter
