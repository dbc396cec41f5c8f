// The pin positions of a circle for a machine that drills, cuts or marks them: CSV for any
// program (pin, x and y in millimetres from the centre), DXF for a CNC router's or laser's CAM
// software and SVG for a laser's. x grows to the right and y upwards, as drawing programs
// count, so pin 1 stands at (0, r) and the numbering runs clockwise (the SVG, whose y grows
// downwards, has pin 1 at the top all the same).
//
// The drawings keep each purpose on a layer of its own (an SVG group of that id), each in a
// colour of its own, so a CAM job takes only what it should:
//   PINS       a point at each pin's centre, to drill (black; ACI 7)
//   HOLES      a circle of the hole's diameter at each pin, to cut or drill (red; ACI 1)
//   NUMBERS    each pin's number beside its hole, outside the circle, upright, never over a
//              hole or another number (blue; ACI 5)
//   GUIDES     a radial line to every tenth pin (and pin 1), inside the circle, stopping short
//              of its hole, to engrave (blue; ACI 5)
//   OUTLINE    the board's edge (magenta; ACI 6)
//   REFERENCE  the circle through the pin centres, to look at and never to cut (grey; ACI 8)
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twl::exporter {

struct MachinePins {
  double diameter_mm = 0;          // the pin circle
  std::vector<int> pins;           // the pins to give, in order: 1..628, or those a design uses
  std::optional<double> hole_mm;   // the HOLES layer's circles across; none: no HOLES
  bool numbers = false;            // the NUMBERS layer
  bool guides = false;             // the GUIDES layer
  std::optional<double> board_mm;  // the OUTLINE layer's circle across; none: no OUTLINE
};

// Every pin 1..628 of a circle of `diameter_mm`, nothing else.
MachinePins AllPins(double diameter_mm);

// The layers a drawing of `pins` holds, in the order it draws them.
std::vector<std::string> MachineLayers(const MachinePins& pins);

// "pin,x_mm,y_mm" and one row a pin, to a thousandth of a millimetre.
std::string PinPositionsCsv(const MachinePins& pins);

// An ASCII DXF (AutoCAD R12, millimetres) with a layer table of the layers above and their
// entities: POINTs, CIRCLEs, LINEs and TEXTs aligned middle-centre where the number stands.
std::string PinPositionsDxf(const MachinePins& pins);

// An SVG in millimetres, one group a layer (also an Inkscape layer), centred on the circle.
std::string PinPositionsSvg(const MachinePins& pins);

// Where a pin's number stands: the middle of its digits, x right and y upwards, and how tall
// they are. An upright number of n digits is taken as n * kDigitWidth digit heights wide.
struct NumberPlace {
  double x = 0;
  double y = 0;
  double height_mm = 0;
};
constexpr double kDigitWidth = 0.65;

// Every given pin's number as the NUMBERS layer places it: outside the circle, beyond its hole
// (every point of a number at least 0.5 mm further out than any hole reaches), upright, as tall
// as lets neighbouring numbers stand clear of each other (at most 5 mm).
std::vector<NumberPlace> PinNumberPlaces(const MachinePins& pins);

}  // namespace twl::exporter
