// Text as a JSON string for the data of a generated HTML page.
#pragma once

#include <string>
#include <string_view>

namespace twl::exporter {

// `text` as a JSON string that can stand inside an HTML script element: quotes, backslashes
// and control characters escaped, and "<", ">" and "&" too, so no text can close the element.
std::string JsonString(std::string_view text);

}  // namespace twl::exporter
