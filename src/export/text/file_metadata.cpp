// Putting the resolution and the design's words into PNG and SVG files.
#include "export/text/file_metadata.h"

#include "export/text/xml_text.h"

namespace twl::exporter {

// Carries one title and description into both picture formats, as entries for a PNG's writer or as
// elements inserted into finished SVG text.
PngMetadata PngMetadataOf(double dpi, const FileMetadata& metadata) {
  return {dpi,
          {{"Title", metadata.title},
           {"Description", metadata.description},
           {"Software", "twl-export"}}};
}

std::string AddSvgMetadata(std::string_view svg, const FileMetadata& metadata) {
  const std::size_t root = svg.find("<svg");
  // Searching from the root tag passes over the ">" of an XML declaration before it. Without a
  // complete root tag the text is returned unchanged.
  const std::size_t open_end = root == std::string_view::npos ? root : svg.find('>', root);
  if (open_end == std::string_view::npos) return std::string(svg);
  std::string out(svg.substr(0, open_end + 1));
  out += "\n<title>" + XmlText(metadata.title) + "</title>\n<desc>" +
         XmlText(metadata.description) + "</desc>";
  out += svg.substr(open_end + 1);
  return out;
}

}  // namespace twl::exporter
