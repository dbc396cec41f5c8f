// Text as it may stand in an XML document's element or attribute (SVG's words and metadata).
#pragma once

#include <string>
#include <string_view>

namespace twl::exporter {

// `text` with whatever is not a character in well-formed UTF-8 (a byte of no well-formed
// sequence, an overlong form, a surrogate, U+FFFE, U+FFFF) as U+FFFD: a name as cairo's PDF
// metadata and XML take it.
std::string WellFormedUtf8(std::string_view text);

// `text` with <, >, & and " as entities and the control characters XML cannot hold left out
// (tab, line feed and carriage return stay), in well-formed UTF-8 as above, so that the document is
// well formed whatever a name holds. The one XML escaping of every SVG and HTML file twl-export
// writes.
std::string XmlText(std::string_view text);

}  // namespace twl::exporter
