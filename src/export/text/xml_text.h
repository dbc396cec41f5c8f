// Text as it may stand in an XML document's element or attribute (SVG's words and metadata).
#pragma once

#include <string>
#include <string_view>

namespace twl::exporter {

// `text` with <, >, & and " as entities and the control characters XML cannot hold left out
// (tab, line feed and carriage return stay).
std::string XmlText(std::string_view text);

}  // namespace twl::exporter
