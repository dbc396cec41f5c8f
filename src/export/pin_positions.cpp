// Writing the pin positions as CSV and DXF.
#include "export/pin_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "export/true_circle.h"

namespace twl::exporter {

namespace {

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string written = text;
  // A tiny negative such as -0.0004 rounds to a zero with a sign, which is dropped so that equal
  // positions read the same.
  if (written == "-0.000") written = "0.000";
  return written;
}

// Pin `pin` with y upwards: PinPoint counts y downwards as a page does.
Point Upwards(int pin, double radius) {
  const Point down = PinPoint(pin, 0, 0, radius);
  return {down.x, -down.y};
}

// One DXF group: its code line and its value line.
void Group(std::string& dxf, int code, const std::string& value) {
  dxf += std::to_string(code) + "\n" + value + "\n";
}

}  // namespace

std::string PinPositionsCsv(double diameter_mm) {
  std::string csv = "pin,x_mm,y_mm\n";
  for (int pin = 1; pin <= kPins; ++pin) {
    const Point p = Upwards(pin, diameter_mm / 2);
    csv += std::to_string(pin) + "," + Number(p.x) + "," + Number(p.y) + "\n";
  }
  return csv;
}

std::string PinPositionsDxf(double diameter_mm, double mark_mm) {
  const double r = diameter_mm / 2;
  std::string dxf;
  Group(dxf, 0, "SECTION");
  Group(dxf, 2, "HEADER");
  Group(dxf, 9, "$INSUNITS");
  Group(dxf, 70, "4");  // millimetres
  Group(dxf, 9, "$MEASUREMENT");
  Group(dxf, 70, "1");  // metric
  Group(dxf, 0, "ENDSEC");
  Group(dxf, 0, "SECTION");
  Group(dxf, 2, "ENTITIES");
  const auto at = [&](const Point& p) {
    Group(dxf, 10, Number(p.x));
    Group(dxf, 20, Number(p.y));
    Group(dxf, 30, "0.000");
  };
  Group(dxf, 0, "CIRCLE");
  Group(dxf, 8, "CIRCLE");
  at({0, 0});
  Group(dxf, 40, Number(r));
  for (int pin = 1; pin <= kPins; ++pin) {
    const Point p = Upwards(pin, r);
    Group(dxf, 0, "POINT");
    Group(dxf, 8, "PINS");
    at(p);
    Group(dxf, 0, "CIRCLE");
    Group(dxf, 8, "PINS");
    at(p);
    Group(dxf, 40, Number(mark_mm / 2));
  }
  // Pin 1's number just outside the circle, so the board is turned the right way.
  const double height = std::clamp(diameter_mm / 100, 2.0, 10.0);
  Group(dxf, 0, "TEXT");
  Group(dxf, 8, "LABELS");
  at({0, r + mark_mm + height / 2});
  Group(dxf, 40, Number(height));
  Group(dxf, 1, "1");
  Group(dxf, 0, "ENDSEC");
  Group(dxf, 0, "EOF");
  return dxf;
}

}  // namespace twl::exporter
