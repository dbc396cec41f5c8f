// The words and the code of a design.
#include "export/design_summary.h"

#include <charconv>

#include "core/design_code.h"

namespace twl::exporter {

namespace {

// Turns a design into its short code and into a sentence. DesignCodeOf lays the fields out as a
// numbered record, with the type from TypeOf, and passes it to the encoder. DescribeDesign builds
// its text piece by piece, choosing words by mode.
int TypeOf(WindingMode mode) {
  switch (mode) {
    case WindingMode::kTriangle:
      return 1010;
    case WindingMode::kOneLine:
      return 1020;
    case WindingMode::kTwoLine:
      return 1030;
  }
  return 1010;
}

std::string RealText(float value) {
  char text[64];
  // Without a precision to_chars writes the shortest digits that read back as the same float, so
  // 2.5 gives "2.5". It adds no terminating zero, hence the string ends at stop.
  const auto [stop, status] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general);
  return status == std::errc() ? std::string(text, stop) : "?";
}

}  // namespace

std::string DesignCodeOf(const WindingDesign& design) {
  // Slot 0 stays zero, as the fields count from 1.
  DesignCodeRecord record{};
  record[1] = static_cast<float>(TypeOf(design.mode));
  record[2] = design.line_length1;
  record[3] = design.line_length2;
  record[4] = design.rotations;
  record[5] = design.rotation_index;
  record[6] = design.color_count;
  for (std::size_t position = 1; position <= 16; ++position) {
    // Colour 1 goes to slot 7 and colour 16 to slot 22; all sixteen are copied whatever the colour
    // count.
    record[6 + position] = design.color_list[position];
  }
  std::string error;
  return EncodeDesignCode(record, error).value_or("");
}

std::string DescribeDesign(const WindingDesign& design) {
  std::string text = design.mode == WindingMode::kTriangle  ? "triangles"
                     : design.mode == WindingMode::kOneLine ? "one line"
                                                            : "two lines";
  text += ", chord length";
  if (design.mode == WindingMode::kOneLine) {
    text += " " + std::to_string(design.line_length1);
  } else {
    // The leading "s" completes "chord length" from above.
    text +=
        "s " + std::to_string(design.line_length1) + " and " + std::to_string(design.line_length2);
  }
  text += ", " + RealText(design.rotations) + " rotation" + (design.rotations == 1 ? "" : "s");
  if (design.mode == WindingMode::kTriangle) {
    text += ", rotational index " + std::to_string(design.rotation_index);
  }
  text += ", colour";
  text += design.color_count == 1 ? "" : "s";
  // A count above 16 lists only the first 16 colours.
  for (int position = 1; position <= design.color_count && position <= 16; ++position) {
    text += " " + std::to_string(design.color_list[static_cast<std::size_t>(position)]);
  }
  return text;
}

}  // namespace twl::exporter
