// The pin positions of a circle for a machine that drills or marks them: CSV for any program
// (pin, x and y in millimetres from the centre) and DXF for a CNC router's or laser's
// software. x grows to the right and y upwards, as drawing programs count, so pin 1 stands at
// (0, r) and the numbering runs clockwise.
#pragma once

#include <string>

namespace twl::exporter {

// "pin,x_mm,y_mm" and one row a pin, 1..628, to a thousandth of a millimetre.
std::string PinPositionsCsv(double diameter_mm);

// An ASCII DXF (AutoCAD R12 entities, millimetres): a POINT and a circle of `mark_mm` across at
// each pin on layer PINS, the pin circle on layer CIRCLE, and pin 1's number on layer LABELS.
std::string PinPositionsDxf(double diameter_mm, double mark_mm = 1);

}  // namespace twl::exporter
