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
constexpr Layer kGuides{"GUIDES", 5, "#0000FF"};

std::vector<Layer> LayersOf(const MachinePins& pins) {
  std::vector<Layer> layers{kReference};
  if (pins.board_mm) layers.push_back(kOutline);
  if (pins.hole_mm) layers.push_back(kHoles);
  layers.push_back(kPinsLayer);
  if (pins.guides) layers.push_back(kGuides);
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

// How far beyond the pin circle the holes end and the numbers may begin.
double NumbersFrom(const MachinePins& pins) {
  return pins.diameter_mm / 2 + pins.hole_mm.value_or(0) / 2 + 0.5;
}

// The digits of `pin` and the box round its number of digits `height` tall (with a tenth of a
// height round it), centred on the ray through the pin so that all of it lies at least `from`
// from the centre: its middle, and its half width and half height.
struct NumberBox {
  double x = 0, y = 0, half_w = 0, half_h = 0;
};
NumberBox BoxOf(int pin, double height, double from) {
  const Point u = Upwards(pin, 1);
  const double digits = pin >= 100 ? 3 : pin >= 10 ? 2 : 1;
  NumberBox box;
  box.half_w = (digits * kDigitWidth + 0.2) * height / 2;
  box.half_h = 1.2 * height / 2;
  // Every point p of the box has p . u >= from, so |p| >= from.
  const double along = from + std::abs(u.x) * box.half_w + std::abs(u.y) * box.half_h;
  box.x = u.x * along;
  box.y = u.y * along;
  return box;
}

bool Clear(const NumberBox& a, const NumberBox& b) {
  return std::abs(a.x - b.x) >= a.half_w + b.half_w || std::abs(a.y - b.y) >= a.half_h + b.half_h;
}

// Whether numbers `height` tall stand clear of their neighbours among `pins`.
bool NumbersClear(const MachinePins& pins, double height) {
  const double from = NumbersFrom(pins);
  const std::size_t n = pins.pins.size();
  for (std::size_t i = 0; i < n && n > 1; ++i) {
    const NumberBox a = BoxOf(pins.pins[i], height, from);
    // The next two: an upright neighbour may reach past the nearest one at the sides.
    for (std::size_t k = 1; k <= 2 && k < n; ++k) {
      if (!Clear(a, BoxOf(pins.pins[(i + k) % n], height, from))) return false;
    }
  }
  return true;
}

double NumberHeight(const MachinePins& pins) {
  constexpr double kTallestMm = 5;
  if (NumbersClear(pins, kTallestMm)) return kTallestMm;
  double low = 0;
  double high = kTallestMm;
  for (int step = 0; step < 40; ++step) {
    const double middle = (low + high) / 2;
    (NumbersClear(pins, middle) ? low : high) = middle;
  }
  return low;
}

// A guide: a radial line inside the circle towards a tenth pin (and pin 1), stopping short of
// its hole.
struct Guide {
  Point from;
  Point to;
};
std::vector<Guide> GuidesOf(const MachinePins& pins) {
  const double r = pins.diameter_mm / 2;
  const double outer = r - pins.hole_mm.value_or(0) / 2 - 0.5;
  const double inner = r - std::min(10.0, 0.1 * r);
  std::vector<Guide> guides;
  if (!(outer > inner)) return guides;
  for (int pin = 1; pin <= kPins; ++pin) {
    if (pin == 1 || pin % 10 == 0) guides.push_back({Upwards(pin, inner), Upwards(pin, outer)});
  }
  return guides;
}

// How far the drawing reaches from the centre.
double Reach(const MachinePins& pins) {
  const double r = pins.diameter_mm / 2;
  double reach = r;
  if (pins.hole_mm) reach = std::max(reach, r + *pins.hole_mm / 2);
  if (pins.numbers) {
    const double height = NumberHeight(pins);
    for (const int pin : pins.pins) {
      const NumberBox box = BoxOf(pin, height, NumbersFrom(pins));
      reach =
          std::max(reach, std::hypot(std::abs(box.x) + box.half_w, std::abs(box.y) + box.half_h));
    }
  }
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

std::vector<NumberPlace> PinNumberPlaces(const MachinePins& pins) {
  const double height = NumberHeight(pins);
  std::vector<NumberPlace> places;
  for (const int pin : pins.pins) {
    const NumberBox box = BoxOf(pin, height, NumbersFrom(pins));
    places.push_back({box.x, box.y, height});
  }
  return places;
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
  if (pins.guides) {
    for (const Guide& guide : GuidesOf(pins)) {
      Group(dxf, 0, "LINE");
      Group(dxf, 8, kGuides.name);
      DxfPoint(dxf, guide.from);
      DxfPoint(dxf, guide.to, 11);
    }
  }
  if (pins.numbers) {
    const std::vector<NumberPlace> places = PinNumberPlaces(pins);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Point p{places[i].x, places[i].y};
      Group(dxf, 0, "TEXT");
      Group(dxf, 8, kNumbers.name);
      DxfPoint(dxf, p);
      Group(dxf, 40, Number(places[i].height_mm));
      Group(dxf, 1, std::to_string(pins.pins[i]));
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
    } else if (layer.name == kGuides.name) {
      svg += line + color + "\">\n";
      // The SVG's y grows downwards.
      for (const Guide& guide : GuidesOf(pins)) {
        svg += "<path d=\"M" + Number(guide.from.x) + " " + Number(-guide.from.y) + "L" +
               Number(guide.to.x) + " " + Number(-guide.to.y) + "\"/>\n";
      }
    } else {
      const std::vector<NumberPlace> places = PinNumberPlaces(pins);
      // A font size is the em, of which the digits are about 0.73.
      const double size = places.empty() ? 1 : places.front().height_mm / 0.73;
      svg += " fill=\"" + color + "\" font-family=\"sans-serif\" font-size=\"" + Number(size) +
             "\" text-anchor=\"middle\" dominant-baseline=\"central\">\n";
      for (std::size_t i = 0; i < places.size(); ++i) {
        svg += "<text x=\"" + Number(places[i].x) + "\" y=\"" + Number(-places[i].y) + "\">" +
               std::to_string(pins.pins[i]) + "</text>\n";
      }
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace twl::exporter
