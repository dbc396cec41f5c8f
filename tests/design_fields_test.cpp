// The studio's fields: their ranges are the designer's entry's (the ends taken, single precision
// for the rotations), a field a type does not use is held as 0, and the design the fields make
// is drawn as the stepwise screen draws it, pixel for pixel the screen-exact export's.
#include "model/design_fields.h"

#include <gtest/gtest.h>

#include <limits>

#include "export/screen/design_thumbnail.h"
#include "export/screen/stepwise_screen.h"
#include "model/design_code.h"
#include "model/design_record.h"

namespace twl {
namespace {

const FieldRule& Rule(std::string_view name) {
  for (const FieldRule& rule : DesignFieldRules()) {
    if (rule.name == name) return rule;
  }
  ADD_FAILURE() << "no field " << name;
  return DesignFieldRules().front();
}

TEST(DesignFields, ValuesAreTakenOrRefusedWithTheDesignersRanges) {
  const struct {
    std::string_view field;
    double value;
    const char* refusal;  // "" when taken
  } cases[] = {
      {"length1", 1, ""},
      {"length1", 628, ""},
      {"length1", 0, "runs from 1 to 628"},
      {"length2", 629, "runs from 1 to 628"},
      {"index", 2.5, "is a whole number (it runs from 1 to 628)"},
      {"rotations", 0.001, ""},
      {"rotations", 500, ""},
      {"rotations", 0.0009, "runs from .001 to 500"},
      {"rotations", 500.00001, ""},  // the same single-precision number as 500
      {"rotations", 500.1, "runs from .001 to 500"},
      {"rotations", std::numeric_limits<double>::quiet_NaN(),
       "is not a number (it runs from .001 to 500)"},
  };
  for (const auto& c : cases) {
    const Done checked = CheckField(Rule(c.field), c.value);
    EXPECT_EQ(checked ? "" : checked.message(), c.refusal) << c.field << " " << c.value;
  }
}

TEST(DesignFields, TheColourListHoldsOneToSixteenAttributes) {
  EXPECT_TRUE(CheckColors({0, 15}));
  EXPECT_EQ(CheckColors({}).message(), "needs at least one colour");
  EXPECT_EQ(CheckColors(std::vector<int>(17, 1)).message(), "holds at most 16 colours");
  EXPECT_EQ(CheckColors({3, 16}).message(), "takes colour codes from 0 to 15");
}

TEST(DesignFields, TheFieldsMakeTheDesignItsCodeNames) {
  const struct {
    DesignFields fields;
    const char* code;  // "" when refused, with `refusal`
    const char* refusal;
  } cases[] = {
      {{DesignKind::kTriangle, 120, 120, 5, 4, {6, 8, 12, 8}}, "T-120-120-5-4-68C8", ""},
      // What a type does not use is left out, whatever the field holds.
      {{DesignKind::kOneLine, 157, 900, 9, -3, {1, 2, 3, 4}}, "O-157-0-9-0-1234", ""},
      {{DesignKind::kTwoLine, 210, 100, 0.5, 0, {14}}, "W-210-100-0.5-0-E", ""},
      {{DesignKind::kTriangle, 120, 0, 5, 4, {6}}, "", "length2: runs from 1 to 628"},
      {{DesignKind::kTriangle, 120, 120, 5, 4, {}}, "", "colours: needs at least one colour"},
  };
  for (const auto& c : cases) {
    const Result<DesignState> design = DesignOfFields(c.fields);
    if (*c.code == '\0') {
      ASSERT_FALSE(design) << c.refusal;
      EXPECT_EQ(design.message(), c.refusal);
      continue;
    }
    ASSERT_TRUE(design) << c.code << ": " << design.message();
    EXPECT_EQ(EncodeDesignCode(RecordOf(*design)).value_or(""), c.code);
    EXPECT_EQ(DesignOfFields(FieldsOfDesign(*design)).value_or(DesignState{}), *design) << c.code;
  }
}

TEST(StepwiseScreen, PassesDrawnInStepsGiveTheScreenExactDrawing) {
  const Result<DesignState> design =
      DesignOfFields({DesignKind::kTriangle, 10, 50, 100, 12, {13, 5, 8, 8}});
  ASSERT_TRUE(design);
  const auto drawing = StepwiseScreen::Start(*design);
  ASSERT_NE(drawing, nullptr);
  ASSERT_GT(drawing->pass_count(), 7);
  while (!drawing->done()) ASSERT_TRUE(drawing->Draw(7));
  EXPECT_EQ(drawing->passes_drawn(), drawing->pass_count());
  Screen whole;
  ASSERT_TRUE(DrawDesignScreen(*design, whole));
  EXPECT_EQ(drawing->screen().pixels(), whole.pixels());
  DesignState none = *design;
  none.ColorCount = 0;
  EXPECT_EQ(StepwiseScreen::Start(none), nullptr);
}

}  // namespace
}  // namespace twl
