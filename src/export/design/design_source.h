// Where an exported design comes from: a design file at any path, or one of the four
// demonstrations. The numbers go through the designer's own pure rules (the file's number
// reader, the record's conversion to the design state, the demonstration table and the
// triangle drawing's fall-back to demonstration 1), so the export winds exactly what the
// designer would draw, without a machine, a program state or a screen function.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/chord_walk.h"
#include "model/design_record.h"
#include "numbers/result.h"

namespace twl::exporter {

// A design ready to export.
struct LoadedDesign {
  std::string name;  // the file path as given, or the demonstration's file name
  WindingDesign winding;
  std::string note;  // something the user should know (the demonstration drawn instead), or ""
};

// The number 1..4 of a demonstration named "1".."4", "demo3", its file name with or without
// ".T^W" ("ROPE1", "rope1.t^w"), in any case; nothing for other names.
std::optional<int> FindDemonstration(std::string_view name);

// Demonstration `number` (1..4), as its menu sets it.
LoadedDesign LoadDemonstration(int number);

// The design in `bytes`, the content of the file `name`: its 22 numbers read as the designer
// reads a design file (code 62 when it ends early, 6 for a number too large), loaded as the
// get dialogue loads them (6 when a number does not fit a whole number). A type other than
// 1010, 1020 and 1030 is a failure that says why.
Result<LoadedDesign> LoadDesignBytes(std::string_view name, std::string_view bytes);

// The design of the 22 numbers `record` (entries 1..22), loaded as a design file of those
// numbers would be.
Result<LoadedDesign> LoadDesignRecord(std::string_view name, const DesignNumbers& record);

// What a numbered failure means for a design, in a few words ("division by zero: ...").
std::string FailureMeaning(int code);

}  // namespace twl::exporter
