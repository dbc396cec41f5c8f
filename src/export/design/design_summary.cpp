// The words and the code of a design.
#include "export/design/design_summary.h"

#include "export/text/real_text.h"
#include "model/design_code.h"
#include "model/design_record.h"

namespace twl::exporter {

namespace {

std::string RealText(float value) {
  return ShortestRealText(value);
}

}  // namespace

std::string DesignCodeOf(const WindingDesign& design) {
  // The code names the type the design is wound as, which is the winding's DesignType.
  return EncodeDesignCode(RecordOf(design)).value_or("");
}

std::string DescribeDesign(const WindingDesign& design) {
  // A loaded design is wound in a mode of its own (WindingOf), which names a known type.
  const DesignKind mode = design.mode().value_or(DesignKind::kTriangle);
  std::string text = mode == DesignKind::kTriangle  ? "triangles"
                     : mode == DesignKind::kOneLine ? "one line"
                                                    : "two lines";
  text += ", chord length";
  if (mode == DesignKind::kOneLine) {
    text += " " + std::to_string(design.LineLength1);
  } else {
    text +=
        "s " + std::to_string(design.LineLength1) + " and " + std::to_string(design.LineLength2);
  }
  text += ", " + RealText(design.Rotations) + " rotation" + (design.Rotations == 1 ? "" : "s");
  if (mode == DesignKind::kTriangle) {
    text += ", rotational index " + std::to_string(design.RotationIndex);
  }
  text += ", colour";
  text += design.ColorCount == 1 ? "" : "s";
  for (int position = 1; position <= design.ColorCount && position <= 16; ++position) {
    text += " " + std::to_string(design.ColorList[static_cast<std::size_t>(position)]);
  }
  return text;
}

}  // namespace twl::exporter
