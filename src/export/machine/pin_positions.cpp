// Writing the pin positions as CSV, DXF and SVG.
#include "export/machine/pin_positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "export/design/true_circle.h"

namespace twl::exporter {

namespace {

struct Layer {
  std::string_view name;
  int aci;                 // the DXF's colour number
  std::string_view color;  // the SVG's
};

// In the order they are drawn: the circle to look at below, what is cut above it.
constexpr Layer kReference{"REFERENCE", 8, "#808080"};
constexpr Layer kOutline{"OUTLINE", 6, "#FF00FF"};
constexpr Layer kHoles{"HOLES", 1, "#FF0000"};
constexpr Layer kPinsLayer{"PINS", 7, "#000000"};
constexpr Layer kNumbers{"NUMBERS", 5, "#0000FF"};

std::vector<Layer> LayersOf(const MachinePins& pins) {
  std::vector<Layer> layers{kReference};
  if (pins.board_mm) layers.push_back(kOutline);
  if (pins.hole_mm) layers.push_back(kHoles);
  layers.push_back(kPinsLayer);
  if (pins.numbers) layers.push_back(kNumbers);
  return layers;
}

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string written = text;
  if (written == "-0.000") written = "0.000";
  return written;
}

// Pin `pin` with y upwards: PinPoint counts y downwards as a page does.
Point Upwards(int pin, double radius) {
  const Point down = PinPoint(pin, 0, 0, radius);
  return {down.x, -down.y};
}

// The direction a pin's number runs, in degrees anticlockwise from the x axis (y upwards):
// along the radius, outwards, turned half round where that would read upside down.
double NumberAngle(int pin) {
  double angle = 90 - PinAngle(pin) * 180 / std::numbers::pi;  // -269.4 .. 90
  if (angle < -90) angle += 180;
  return angle;
}

// How far the drawing reaches from the centre.
double Reach(const MachinePins& pins) {
  const double r = pins.diameter_mm / 2;
  double reach = r;
  if (pins.hole_mm) reach = std::max(reach, r + *pins.hole_mm / 2);
  // Three digits are about 1.8 digit heights long, half of it beyond the pin.
  if (pins.numbers) reach = std::max(reach, r + 0.9 * PinNumberHeight(pins.diameter_mm));
  if (pins.board_mm) reach = std::max(reach, *pins.board_mm / 2);
  return reach;
}

// One DXF group: its code line and its value line.
void Group(std::string& dxf, int code, std::string_view value) {
  dxf += std::to_string(code);
  dxf += '\n';
  dxf += value;
  dxf += '\n';
}

void DxfPoint(std::string& dxf, const Point& p, int x_code = 10) {
  Group(dxf, x_code, Number(p.x));
  Group(dxf, x_code + 10, Number(p.y));
  Group(dxf, x_code + 20, "0.000");
}

void DxfCircle(std::string& dxf, std::string_view layer, const Point& centre, double radius) {
  Group(dxf, 0, "CIRCLE");
  Group(dxf, 8, layer);
  DxfPoint(dxf, centre);
  Group(dxf, 40, Number(radius));
}

// The layer table: each layer's colour, solid lines.
void DxfTables(std::string& dxf, const std::vector<Layer>& layers) {
  Group(dxf, 0, "SECTION");
  Group(dxf, 2, "TABLES");
  Group(dxf, 0, "TABLE");
  Group(dxf, 2, "LTYPE");
  Group(dxf, 70, "1");
  Group(dxf, 0, "LTYPE");
  Group(dxf, 2, "CONTINUOUS");
  Group(dxf, 70, "0");
  Group(dxf, 3, "Solid line");
  Group(dxf, 72, "65");
  Group(dxf, 73, "0");
  Group(dxf, 40, "0.0");
  Group(dxf, 0, "ENDTAB");
  Group(dxf, 0, "TABLE");
  Group(dxf, 2, "LAYER");
  Group(dxf, 70, std::to_string(layers.size()));
  for (const Layer& layer : layers) {
    Group(dxf, 0, "LAYER");
    Group(dxf, 2, layer.name);
    Group(dxf, 70, "0");
    Group(dxf, 62, std::to_string(layer.aci));
    Group(dxf, 6, "CONTINUOUS");
  }
  Group(dxf, 0, "ENDTAB");
  Group(dxf, 0, "ENDSEC");
}

std::string SvgAttributes(const Layer& layer) {
  const std::string name(layer.name);
  return "<g id=\"" + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\"";
}

}  // namespace

MachinePins AllPins(double diameter_mm) {
  MachinePins pins;
  pins.diameter_mm = diameter_mm;
  for (int pin = 1; pin <= kPins; ++pin) pins.pins.push_back(pin);
  return pins;
}

std::vector<std::string> MachineLayers(const MachinePins& pins) {
  std::vector<std::string> names;
  for (const Layer& layer : LayersOf(pins)) names.emplace_back(layer.name);
  return names;
}

double PinNumberHeight(double diameter_mm) {
  return std::min(0.6 * PinSpacing(diameter_mm), 10.0);
}

std::string PinPositionsCsv(const MachinePins& pins) {
  std::string csv = "pin,x_mm,y_mm\n";
  for (const int pin : pins.pins) {
    const Point p = Upwards(pin, pins.diameter_mm / 2);
    csv += std::to_string(pin) + "," + Number(p.x) + "," + Number(p.y) + "\n";
  }
  return csv;
}

std::string PinPositionsDxf(const MachinePins& pins) {
  const double r = pins.diameter_mm / 2;
  std::string dxf;
  Group(dxf, 0, "SECTION");
  Group(dxf, 2, "HEADER");
  Group(dxf, 9, "$ACADVER");
  Group(dxf, 1, "AC1009");
  Group(dxf, 9, "$INSUNITS");
  Group(dxf, 70, "4");  // millimetres
  Group(dxf, 9, "$MEASUREMENT");
  Group(dxf, 70, "1");  // metric
  Group(dxf, 0, "ENDSEC");
  DxfTables(dxf, LayersOf(pins));
  Group(dxf, 0, "SECTION");
  Group(dxf, 2, "ENTITIES");
  DxfCircle(dxf, kReference.name, {0, 0}, r);
  if (pins.board_mm) DxfCircle(dxf, kOutline.name, {0, 0}, *pins.board_mm / 2);
  if (pins.hole_mm) {
    for (const int pin : pins.pins) DxfCircle(dxf, kHoles.name, Upwards(pin, r), *pins.hole_mm / 2);
  }
  for (const int pin : pins.pins) {
    Group(dxf, 0, "POINT");
    Group(dxf, 8, kPinsLayer.name);
    DxfPoint(dxf, Upwards(pin, r));
  }
  if (pins.numbers) {
    const std::string height = Number(PinNumberHeight(pins.diameter_mm));
    for (const int pin : pins.pins) {
      const Point p = Upwards(pin, r);
      Group(dxf, 0, "TEXT");
      Group(dxf, 8, kNumbers.name);
      DxfPoint(dxf, p);
      Group(dxf, 40, height);
      Group(dxf, 1, std::to_string(pin));
      Group(dxf, 50, Number(NumberAngle(pin)));
      Group(dxf, 72, "1");  // centred
      DxfPoint(dxf, p, 11);
      Group(dxf, 73, "2");  // on the middle of the digits
    }
  }
  Group(dxf, 0, "ENDSEC");
  Group(dxf, 0, "EOF");
  return dxf;
}

std::string PinPositionsSvg(const MachinePins& pins) {
  const double r = pins.diameter_mm / 2;
  const double half = Reach(pins) + 2;
  const std::string size = Number(2 * half);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
      size + "mm\" height=\"" + size + "mm\" viewBox=\"" + Number(-half) + " " + Number(-half) +
      " " + size + " " + size + "\">\n";
  svg += "<title>Pins of a circle of " + Number(pins.diameter_mm) + " mm, " +
         std::to_string(pins.pins.size()) + " of 628</title>\n";
  const std::string line = " fill=\"none\" stroke-width=\"0.1\" stroke=\"";
  const auto circle = [](const Point& c, double radius) {
    return "<circle cx=\"" + Number(c.x) + "\" cy=\"" + Number(c.y) + "\" r=\"" + Number(radius) +
           "\"/>\n";
  };
  for (const Layer& layer : LayersOf(pins)) {
    const std::string color(layer.color);
    svg += SvgAttributes(layer);
    if (layer.name == kReference.name) {
      svg += line + color + "\">\n" + circle({0, 0}, r);
    } else if (layer.name == kOutline.name) {
      svg += line + color + "\">\n" + circle({0, 0}, *pins.board_mm / 2);
    } else if (layer.name == kHoles.name) {
      svg += line + color + "\">\n";
      for (const int pin : pins.pins) svg += circle(PinPoint(pin, 0, 0, r), *pins.hole_mm / 2);
    } else if (layer.name == kPinsLayer.name) {
      // A point as a path of no length, which a round cap shows as a dot.
      svg += " fill=\"none\" stroke-width=\"0.2\" stroke-linecap=\"round\" stroke=\"" + color +
             "\">\n";
      for (const int pin : pins.pins) {
        const Point p = PinPoint(pin, 0, 0, r);
        svg += "<path d=\"M" + Number(p.x) + " " + Number(p.y) + "h0\"/>\n";
      }
    } else {
      svg += " fill=\"" + color + "\" font-family=\"sans-serif\" font-size=\"" +
             Number(PinNumberHeight(pins.diameter_mm)) +
             "\" text-anchor=\"middle\" dominant-baseline=\"central\">\n";
      for (const int pin : pins.pins) {
        const Point p = PinPoint(pin, 0, 0, r);
        const std::string x = Number(p.x);
        const std::string y = Number(p.y);
        // SVG turns clockwise, its y growing downwards.
        svg += "<text x=\"" + x + "\" y=\"" + y + "\" transform=\"rotate(" +
               Number(-NumberAngle(pin)) + " " + x + " " + y + ")\">" + std::to_string(pin) +
               "</text>\n";
      }
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace twl::exporter
