// The variations of a design: each one a design TWL draws and its code names, differing from
// the design in one way; the ranges of --vary; and the thumbnail rule the sheet draws them by.
#include "model/variations.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "export/design/walked_chords.h"
#include "export/screen/design_thumbnail.h"
#include "export/screen/screen_picture.h"
#include "model/demo_table.h"
#include "model/design_code.h"
#include "model/design_record.h"
#include "model/palette_table.h"
#include "platform/front_end_kit/frame_scaler.h"

namespace twl {
namespace {

// The numbers of `design` that a drawing reads, for comparing designs as they draw.
int DifferencesFrom(const DesignState& a, const DesignState& b) {
  int differences = 0;
  differences += a.DesignType != b.DesignType;
  differences += a.LineLength1 != b.LineLength1;
  differences += a.LineLength2 != b.LineLength2;
  differences += a.Rotations != b.Rotations;
  differences += a.RotationIndex != b.RotationIndex;
  differences += a.ColorList != b.ColorList;
  return differences;
}

// The design a code stands for, loaded as the designer loads it.
DesignState Decoded(const std::string& code) {
  const Result<DesignNumbers> record = DecodeDesignCode(code);
  EXPECT_TRUE(record) << code << ": " << record.message();
  DesignState design;
  if (record) {
    EXPECT_TRUE(LoadRecord(*record, design)) << code;
  }
  return design;
}

// The variation decodes to itself and its chord walk lays every pass.
void ExpectDecodesAndDraws(const Variation& variation) {
  const std::string code = CodeOfDesign(variation.design);
  ASSERT_FALSE(code.empty());
  const DesignState back = Decoded(code);
  EXPECT_EQ(CodeOfDesign(back), code);
  EXPECT_EQ(back.DesignType, variation.design.DesignType) << code;
  EXPECT_EQ(back.LineLength1, variation.design.LineLength1) << code;
  EXPECT_EQ(back.Rotations, variation.design.Rotations) << code;
  const Outcome<std::vector<exporter::WalkedChord>> chords =
      exporter::WalkAllChords(WindingDesign{back});
  ASSERT_TRUE(chords) << code;
  EXPECT_FALSE(chords->empty()) << code;
}

TEST(VariationsTest, EveryVariationOfTheDemonstrationsDecodesAndDraws) {
  for (const DemoDesign& demo : kDemoTable) {
    const std::vector<Variation> variations = DefaultVariations(demo.numbers);
    ASSERT_EQ(variations.size(), static_cast<std::size_t>(kDefaultVariationCount)) << demo.title;
    std::vector<std::string> codes;
    for (const Variation& variation : variations) {
      ExpectDecodesAndDraws(variation);
      codes.push_back(CodeOfDesign(variation.design));
      // One way from the design: one number, or the colour list, or the type (which clears
      // what the new type does not draw with).
      if (variation.varied != VariedValue::kType) {
        EXPECT_EQ(DifferencesFrom(variation.design, demo.numbers), 1) << codes.back();
      }
      EXPECT_NE(codes.back(), CodeOfDesign(demo.numbers));
    }
    // Distinct, and the rotational index first, the most telling change.
    std::vector<std::string> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << demo.title;
    EXPECT_EQ(variations.front().varied, VariedValue::kIndex);
    // Every kind of change is in the mix.
    for (VariedValue kind : {VariedValue::kIndex, VariedValue::kLength1, VariedValue::kLength2,
                             VariedValue::kRotations, VariedValue::kColors, VariedValue::kColorSwap,
                             VariedValue::kType}) {
      EXPECT_TRUE(std::any_of(variations.begin(), variations.end(),
                              [kind](const Variation& v) { return v.varied == kind; }))
          << demo.title << " lacks kind " << static_cast<int>(kind);
    }
    // The same design gives the same list, in the same order.
    std::vector<std::string> again;
    for (const Variation& v : DefaultVariations(demo.numbers)) {
      again.push_back(CodeOfDesign(v.design));
    }
    EXPECT_EQ(again, codes);
  }
}

TEST(VariationsTest, EveryRangeOfTheDemonstrationsDecodesAndDraws) {
  for (const DemoDesign& demo : kDemoTable) {
    for (const char* text : {"index=1..40", "length1=1..628:37", "length2=300..340",
                             "rotations=0.5..20:0.5", "colours=0..7"}) {
      const Result<VariationRange> range = ParseVariationRange(text);
      ASSERT_TRUE(range) << range.message();
      const Result<std::vector<Variation>> variations = RangeVariations(demo.numbers, *range);
      ASSERT_TRUE(variations) << variations.message();
      EXPECT_FALSE(variations->empty()) << demo.title << " " << text;
      for (const Variation& variation : *variations) ExpectDecodesAndDraws(variation);
    }
  }
}

TEST(VariationsTest, RangesStepTheOneValueInOrder) {
  const DesignState classic = kDemoTable[0].numbers;  // T-120-120-5-4-68C8
  const struct {
    const char* range;
    std::vector<const char*> codes;
  } cases[] = {
      {"index=1..4",
       {"T-120-120-5-1-68C8", "T-120-120-5-2-68C8", "T-120-120-5-3-68C8", "T-120-120-5-4-68C8"}},
      {"index=6..2:2", {"T-120-120-5-6-68C8", "T-120-120-5-4-68C8", "T-120-120-5-2-68C8"}},
      // Outside the designer's 1..628 nothing is drawn.
      {"length1=626..631", {"T-626-120-5-4-68C8", "T-627-120-5-4-68C8", "T-628-120-5-4-68C8"}},
      {"length2=-1..1", {"T-120-1-5-4-68C8"}},
      {"rotations=0.5..1.5:0.5",
       {"T-120-120-0.5-4-68C8", "T-120-120-1-4-68C8", "T-120-120-1.5-4-68C8"}},
      {"rotations=499.5..501:0.5", {"T-120-120-499.5-4-68C8", "T-120-120-500-4-68C8"}},
      // The list turned as the colour rotation turns it; a whole turn is the list itself.
      {"colours=0..4",
       {"T-120-120-5-4-68C8", "T-120-120-5-4-8C86", "T-120-120-5-4-C868", "T-120-120-5-4-868C",
        "T-120-120-5-4-68C8"}},
      {"colors=-1..-1", {"T-120-120-5-4-868C"}},
      // The ends of the 16-bit turns: 65536 positions apart, the same list.
      {"colours=-32768..32767:65535", {"T-120-120-5-4-68C8", "T-120-120-5-4-868C"}},
  };
  for (const auto& c : cases) {
    const Result<VariationRange> range = ParseVariationRange(c.range);
    ASSERT_TRUE(range) << c.range << ": " << range.message();
    const Result<std::vector<Variation>> variations = RangeVariations(classic, *range);
    ASSERT_TRUE(variations) << variations.message();
    std::vector<std::string> codes;
    for (const Variation& v : *variations) codes.push_back(CodeOfDesign(v.design));
    EXPECT_EQ(codes, std::vector<std::string>(c.codes.begin(), c.codes.end())) << c.range;
  }
}

TEST(VariationsTest, ValuesADesignDoesNotDrawWithAreRefused) {
  DesignState one_line{DesignKind::kOneLine, 157, 0, 5, 0, 2, {0, 4, 9}};
  DesignState two_line{DesignKind::kTwoLine, 210, 100, 5, 0, 2, {0, 4, 9}};
  const VariationRange index{VariedValue::kIndex, 1, 3, 1};
  const VariationRange length2{VariedValue::kLength2, 1, 3, 1};
  const struct {
    const DesignState& design;
    const VariationRange& range;
    const char* refusal;  // nullptr: taken
  } cases[] = {
      {one_line, index, "only a triangle design has a rotational index"},
      {two_line, index, "only a triangle design has a rotational index"},
      {one_line, length2, "a one-line design has no second line length"},
      {two_line, length2, nullptr},
  };
  for (const auto& c : cases) {
    const Result<std::vector<Variation>> variations = RangeVariations(c.design, c.range);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(variations) << variations.message();
    } else {
      ASSERT_FALSE(variations) << c.refusal;
      EXPECT_EQ(variations.message(), c.refusal);
    }
  }
  // Their default mixes never step what they do not draw with, and change type only where the
  // numbers fit: a one-line design has no second length for a two-line one.
  for (const Variation& v : DefaultVariations(one_line)) {
    EXPECT_NE(v.varied, VariedValue::kIndex);
    EXPECT_NE(v.varied, VariedValue::kLength2);
    EXPECT_NE(v.varied, VariedValue::kType);
  }
  bool to_one_line = false;
  for (const Variation& v : DefaultVariations(two_line)) {
    EXPECT_NE(v.varied, VariedValue::kIndex);
    if (v.varied == VariedValue::kType) {
      EXPECT_EQ(CodeOfDesign(v.design), "O-210-0-5-0-49");
      to_one_line = true;
    }
  }
  EXPECT_TRUE(to_one_line);
}

TEST(VariationsTest, DesignsThatDoNotDrawAreLeftOut) {
  // A pass count beyond 16 bits (628 / 1 x 500), a zero pass count, a triangle without a first
  // chord (TWL draws demonstration 1 instead), and a colour no code can name.
  EXPECT_FALSE(IsDrawnDesign({DesignKind::kTriangle, 10, 10, 500, 1, 1, {0, 4}}));
  EXPECT_FALSE(IsDrawnDesign({DesignKind::kTriangle, 10, 10, 0.001f, 600, 1, {0, 4}}));
  EXPECT_FALSE(IsDrawnDesign({DesignKind::kTriangle, 0, 10, 5, 4, 1, {0, 4}}));
  EXPECT_FALSE(IsDrawnDesign({DesignKind::kOneLine, 10, 0, 5, 0, 1, {0, 16}}));
  EXPECT_TRUE(IsDrawnDesign({DesignKind::kTriangle, 10, 10, 100, 2, 1, {0, 4}}));
  // Around a design at the edge, the index steps that overflow are passed over.
  const DesignState edge{
      DesignKind::kTriangle, 10, 10, 52, 1, 1, {0, 4}};  // 628 x 52 = 32656 passes
  for (const Variation& v : DefaultVariations(edge)) EXPECT_TRUE(IsDrawnDesign(v.design));
}

TEST(VariationsTest, WrongRangesSayWhatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"index",
       "--vary \"index\": not WHAT=FROM..TO[:STEP] (index, length1, length2, "
       "rotations, colours)"},
      {"size=1..3",
       "--vary \"size=1..3\": \"size\" is none of index, length1, length2, "
       "rotations, colours"},
      {"index=1..x",
       "--vary \"index=1..x\": not FROM..TO[:STEP] with numbers, such as 1..12 "
       "or 1..5:0.5"},
      {"index=1..3:0", "--vary \"index=1..3:0\": the step must be a number above 0"},
      {"index=1..3:-1", "--vary \"index=1..3:-1\": the step must be a number above 0"},
      {"index=1.5..3", "--vary \"index=1.5..3\": the index takes whole numbers"},
      {"length1=1..3:0.5", "--vary \"length1=1..3:0.5\": the length1 takes whole numbers"},
      {"rotations=0..100:0.01", "--vary \"rotations=0..100:0.01\": more than 1024 cells"},
      // A turn of the colour list is a 16-bit whole number, whichever end is beyond it.
      {"colours=5e18", "--vary \"colours=5e18\": the colours 5e18 is outside -32768..32767"},
      {"colors=0..32768", "--vary \"colors=0..32768\": the colors 32768 is outside -32768..32767"},
      {"colours=-1e300..0:1e299",
       "--vary \"colours=-1e300..0:1e299\": the colours -1e300 is outside -32768..32767"},
  };
  for (const auto& c : cases) {
    const Result<VariationRange> range = ParseVariationRange(c.text);
    ASSERT_FALSE(range) << c.text;
    EXPECT_EQ(range.message(), c.error);
  }
  const Result<VariationRange> single = ParseVariationRange("index=7");
  ASSERT_TRUE(single) << single.message();
  EXPECT_EQ(single->from, 7);
  EXPECT_EQ(single->to, 7);
}

Screen::Palette StandardPalette() {
  Screen::Palette palette{};
  for (std::size_t a = 0; a < 16; ++a) palette[a] = static_cast<std::uint8_t>(kPalettes[0][a]);
  return palette;
}

// The thumbnail is the screen the export's screen picture draws, seen at 4:3: at 640 x 480 it
// is the monitor's 4:3 picture (FourByThreeFrame) to within the rounding of its mixing.
TEST(VariationsTest, AThumbnailIsTheScreenAtFourByThree) {
  const Screen::Palette palette = StandardPalette();
  Screen drawn;
  ASSERT_TRUE(DrawDesignScreen(kDemoTable[0].numbers, drawn));
  Screen exported;
  const auto walked = exporter::WalkAllChords(WindingDesign{kDemoTable[0].numbers});
  ASSERT_TRUE(walked);
  exporter::DrawOnScreen(exported, *walked);
  EXPECT_EQ(drawn.pixels(), exported.pixels());

  std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  AttributesToPixels(drawn.pixels().data(), kScreenWidth, kScreenHeight, palette, PixelOrder::kArgb,
                     screen.data(), kScreenWidth * 4);
  const std::vector<std::uint32_t> tall = FourByThreeFrame(screen, kScreenWidth);
  const std::vector<std::uint32_t> thumbnail =
      ScreenThumbnail(drawn.pixels(), palette, kScreenWidth, kFourByThreeHeight, PixelOrder::kArgb);
  ASSERT_EQ(thumbnail.size(), tall.size());
  int worst = 0;
  for (std::size_t i = 0; i < tall.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      worst = std::max(worst, std::abs(static_cast<int>((tall[i] >> shift) & 0xFF) -
                                       static_cast<int>((thumbnail[i] >> shift) & 0xFF)));
    }
  }
  EXPECT_LE(worst, 2);

  // Smaller, each pixel the mean of what it covers: a screen half white (left) is half white.
  Screen half;
  half.SetMode(DisplayMode::kGraphics);
  for (int y = 0; y < kScreenHeight; ++y) half.DrawLine(0, y, kScreenWidth / 2 - 1, y, 15);
  const std::vector<std::uint32_t> small =
      ScreenThumbnail(half.pixels(), palette, 4, ThumbnailHeight(4), PixelOrder::kRgba);
  ASSERT_EQ(small.size(), 12u);
  EXPECT_EQ(small[0], 0xFFFFFFFFu);
  EXPECT_EQ(small[1], 0xFFFFFFFFu);
  EXPECT_EQ(small[2], 0xFF000000u);
  // An odd width: the middle pixel straddles the edge and is grey.
  const std::vector<std::uint32_t> odd =
      ScreenThumbnail(half.pixels(), palette, 3, ThumbnailHeight(3), PixelOrder::kRgba);
  EXPECT_EQ(odd[1] & 0xFFu, 0x80u);
  EXPECT_EQ(ThumbnailHeight(160), 120);
  EXPECT_EQ(ThumbnailHeight(50), 38);

  // The convenience: a design straight to its thumbnail, nothing for one that does not draw.
  Screen scratch;
  EXPECT_TRUE(DesignThumbnail(kDemoTable[1].numbers, palette, 80, 60, PixelOrder::kRgba, scratch));
  EXPECT_FALSE(DesignThumbnail({DesignKind::kTriangle, 10, 10, 500, 1, 1, {0, 4}}, palette, 80, 60,
                               PixelOrder::kRgba, scratch));
}

}  // namespace
}  // namespace twl
