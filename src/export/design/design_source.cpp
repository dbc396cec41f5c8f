// Loading a design from a file's bytes or from the demonstration table.
#include "export/design/design_source.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/demo_table.h"
#include "model/design_file_text.h"
#include "model/design_record.h"
#include "numbers/numbers.h"

namespace twl::exporter {

namespace {

// The cast to unsigned char matters: toupper is undefined for a negative char, which a byte above
// 127 can be.
std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// `design` in `mode`, named `name`. A triangle design without a first chord is not drawn by the
// designer: it draws demonstration 1 in its place, and so does the export.
LoadedDesign Loaded(std::string name, DesignState design, DesignKind mode) {
  LoadedDesign loaded{std::move(name), {}, ""};
  // Only triangle designs are tested. `design` is this function's own copy, so the demonstration
  // overwrites it without touching the caller's, while `loaded.name` keeps the name asked for and
  // the note tells of the swap.
  if (mode == DesignKind::kTriangle && DrawsDemonstrationInstead(design)) {
    const DemoDesign& first = kDemoTable[0];
    TakeDemonstration(first, design);
    loaded.note = "chord length 1 is below 1, so TWL draws demonstration 1 (" +
                  std::string(first.file_name) + ") instead; so does this export";
  }
  // This has to follow the swap above, or the winding would come from the replaced numbers.
  loaded.winding = WindingOf(design, mode);
  return loaded;
}

// Why a design's numbers do not load, with the designer's code.
std::string NotLoadable(Stop failure) {
  // The number goes into the text and also picks its explanation, so 62 reads "error 62 (input
  // past end: ...)".
  const int code = ErrorNumber(failure.code());
  return "not a design TWL can load: error " + std::to_string(code) + " (" + FailureMeaning(code) +
         ")";
}

}  // namespace

// Forms are compared as text, not parsed as numbers, so "3" and "demo3" both give 3 but "03"
// matches neither form. Only `name` is put in upper case, so the table's file names must already
// be so to match.
std::optional<int> FindDemonstration(std::string_view name) {
  const std::string upper = Upper(name);
  for (int number = 1; number <= static_cast<int>(kDemoTable.size()); ++number) {
    const std::string digit = std::to_string(number);
    const std::string file =
        std::string(kDemoTable[static_cast<std::size_t>(number - 1)].file_name);
    // Without a dot, find gives npos and the stem is the whole file name.
    const std::string stem = file.substr(0, file.find('.'));
    if (upper == digit || upper == "DEMO" + digit || upper == file || upper == stem) return number;
  }
  return std::nullopt;
}

// An out-of-range number does not fail but takes the nearest demonstration: 0 loads the first, 99
// the last.
LoadedDesign LoadDemonstration(int number) {
  // The options name a demonstration by FindDemonstration's number, 1..4.
  const int index = std::clamp(number, 1, static_cast<int>(kDemoTable.size())) - 1;
  const DemoDesign& demo = kDemoTable[static_cast<std::size_t>(index)];
  DesignState design;
  TakeDemonstration(demo, design);
  return Loaded(std::string(demo.file_name), design, DesignKind::kTriangle);
}

Result<LoadedDesign> LoadDesignBytes(std::string_view name, std::string_view bytes) {
  DesignNumbers record{};
  // `record` is used only after a successful read; a stop becomes a failure with its number and
  // meaning.
  if (const Status read = ReadDesignNumbers(bytes, record); !read) {
    return Failed(NotLoadable(read.stop()));
  }
  return LoadDesignRecord(name, record);
}

// Numbers are converted before the type is checked, so a record wrong in both ways reports the
// conversion error.
Result<LoadedDesign> LoadDesignRecord(std::string_view name, const DesignNumbers& record) {
  DesignState design;
  if (const Status taken = LoadRecord(record, design); !taken) {
    return Failed(NotLoadable(taken.stop()));
  }
  const std::optional<DesignKind> mode = DrawnKind(design.DesignType);
  if (!mode) {
    return Failed("design type " + std::to_string(TypeCodeOf(design.DesignType)) +
                  " is none of 1010 (triangles), 1020 (one line) and 1030 (two lines); TWL ends "
                  "with \"ERROR ERROR...\" on it");
  }
  // The name is copied into a string, so the result does not depend on the caller's view.
  return Loaded(std::string(name), design, *mode);
}

std::string FailureMeaning(int code) {
  switch (code) {
    case 6:
      return "overflow: a number does not fit a whole number of the design (for the pass count: "
             "reduce the number of rotations)";
    case 9:
      return "subscript out of range: a pin or colour position outside the tables";
    case 11:
      return "division by zero: no colours, or a rotational index of 0";
    case 62:
      return "input past end: the file ends before its 22nd number";
    // A code without its own text still gets one: 5 gives "the designer's error 5".
    default:
      return "the designer's error " + std::to_string(code);
  }
}

}  // namespace twl::exporter
