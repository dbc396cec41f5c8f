// Writing the pen plotter's SVG.
#include "export/picture/plotter_svg.h"

#include <cstdio>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"
#include "export/text/file_metadata.h"
#include "export/text/xml_text.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// Sorts the chords by colour into sixteen path strings, noting the order in which colours first
// appear, then writes one SVG group for each colour used. Chords keep their order within a colour
// but not between colours: wound as 4, 2, 4, both chords of colour 4 come before the one of colour
// 2. Coordinates are millimetres to three decimals, matching a viewBox in the same unit as the
// sheet.
std::string Mm(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string Hex(std::uint32_t rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return text;
}

}  // namespace

Result<std::string> PlotterSvg(const std::vector<WalkedChord>& chords,
                               const PictureOptions& options) {
  const Result<PictureLayout> laid = LayOutPicture(options, PictureFormat::kSvg);
  if (!laid) return laid.failure();
  const PictureLayout& layout = *laid;
  // Each colour's path, the colours in the order they are first wound.
  std::vector<int> order;
  std::vector<std::string> paths(16);
  // An entry means nothing until its colour has a path, so the test below asks for an empty path
  // first.
  std::vector<Point> ends(16);  // where each colour's pen last stopped
  for (const WalkedChord& walked : chords) {
    const int attribute = walked.chord.attribute & 15;
    // Both ends on one real pin would draw no line. Skipping before the path is touched means a
    // colour with only such chords gets no layer, and the pen position stays as it was.
    if (RealPin(walked.chord.start_pin) == RealPin(walked.chord.end_pin)) continue;
    std::string& path = paths[static_cast<std::size_t>(attribute)];
    // Each chord that gets this far adds text to its path, so the path is empty only the first
    // time and a colour enters `order` once.
    if (path.empty()) order.push_back(attribute);
    const Point from =
        PinPoint(walked.chord.start_pin, layout.centre_x_mm, layout.centre_y_mm, layout.radius_mm);
    const Point to =
        PinPoint(walked.chord.end_pin, layout.centre_x_mm, layout.centre_y_mm, layout.radius_mm);
    // A chord that starts where the colour's last one ended goes on without lifting the pen.
    Point& end = ends[static_cast<std::size_t>(attribute)];
    // Exact comparison works because the same pin and layout give the same point. Chords 1 to 300,
    // 300 to 20 and 50 to 60 in one colour yield M L L M L: two pen-downs for three lines.
    if (path.empty() || end.x != from.x || end.y != from.y) {
      path += (path.empty() ? "M" : " M") + Mm(from.x) + " " + Mm(from.y);
    }
    path += "L" + Mm(to.x) + " " + Mm(to.y);
    end = to;
  }
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
      Mm(layout.width_mm) + "mm\" height=\"" + Mm(layout.height_mm) + "mm\" viewBox=\"0 0 " +
      Mm(layout.width_mm) + " " + Mm(layout.height_mm) + "\">\n";
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int attribute = order[i];
    // The palette's value supplies both the name in the label and the stroke colour, so they agree
    // even when the palette gives an attribute another colour. The id uses the attribute, which is
    // unique among the layers.
    const int value = options.colors[static_cast<std::size_t>(attribute)];
    const std::string label = std::to_string(i + 1) + " colour " + std::to_string(attribute) + " " +
                              std::string(ColorName(value));
    svg += "<g id=\"colour-" + std::to_string(attribute) +
           "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + XmlText(label) +
           "\" fill=\"none\" stroke=\"" + Hex(EgaToRgb(value)) + "\" stroke-width=\"" +
           Mm(options.thread_width_mm) + "\" stroke-linecap=\"round\">\n<path d=\"" +
           paths[static_cast<std::size_t>(attribute)] + "\"/>\n</g>\n";
  }
  svg += "</svg>\n";
  return AddSvgMetadata(svg, PictureMetadataOf(options, layout));
}

}  // namespace twl::exporter
