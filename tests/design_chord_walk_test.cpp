// The chord walk apart from the screen: pass counts, the chords of the first passes, and the
// failures of out-of-range numbers at exactly the chord where they happen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "design_in_process.h"
#include "model/chord_walk.h"

namespace twl::testkit {
namespace {

// A triangle design from a file with colour count -2 and index -4: 628 / 8 x 5 passes.
WindingDesign NegativeCounts() {
  WindingDesign design = Design(DesignKind::kTriangle, 120, 120, 5, -4, {});
  // The count is set by hand because it does not match the empty colour list. Multiplied by the
  // index of -4 it gives +8, so the pass count stays positive.
  design.ColorCount = -2;
  return design;
}

constexpr auto kTriangle = DesignKind::kTriangle;
constexpr auto kOneLine = DesignKind::kOneLine;
constexpr auto kTwoLine = DesignKind::kTwoLine;

// The passes are 628 x rotations divided by the pins a pass moves on: colours x index for a
// triangle, the colours for one line, twice the colours for two lines. The result is rounded to
// the nearest whole number and a half goes to the even one, so four colours on two lines give 628
// / 8 = 78.5 and 78 passes.
TEST(ChordWalkTest, PassCounts) {
  const struct {
    const char* name;
    WindingDesign design;
    int passes;
  } cases[] = {
      {"demonstration 1", Design(kTriangle, 120, 120, 5, 4, {6, 8, 12, 8}), 196},
      {"demonstration 2", Design(kTriangle, 2, 313, 1, 3, {4, 6, 14, 2, 9, 5, 8}), 30},
      {"demonstration 3", Design(kTriangle, 10, 50, 100, 12, {13, 5, 8, 8}), 1308},
      {"demonstration 4", Design(kTriangle, 240, 240, 10, 2, {4, 8, 14, 8}), 785},
      {"196.5 goes to even", Design(kTriangle, 1, 1, 196.5f, 628, {1}), 196},
      {"197.5 goes to even", Design(kTriangle, 1, 1, 197.5f, 628, {1}), 198},
      {"triangle .001, 1 colour, index 1", Design(kTriangle, 1, 1, 0.001f, 1, {1}), 1},
      {"triangle .001, 16 colours, index 628",
       Design(kTriangle, 1, 1, 0.001f, 628, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}),
       0},
      {"one line, 1 colour", Design(kOneLine, 157, 0, 1, 0, {6}), 628},
      {"one line, 8 colours: 78.5", Design(kOneLine, 157, 0, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}), 78},
      {"one line, 7 colours: 89.71", Design(kOneLine, 157, 0, 1, 0, {1, 2, 3, 4, 5, 6, 7}), 90},
      {"one line, 16 colours, .001",
       Design(kOneLine, 157, 0, 0.001f, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}),
       0},
      {"one line, the largest count", Design(kOneLine, 157, 0, 52.1775f, 0, {6}), 32767},
      {"two line, 4 colours", Design(kTwoLine, 210, 100, 1, 0, {1, 2, 3, 4}), 78},
      {"two line, 8 colours: 39.25", Design(kTwoLine, 210, 100, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}),
       39},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PassCount(c.design), c.passes) << c.name;
    // The walk must agree with the free function about the number of passes.
    EXPECT_EQ(ChordWalk::Of(c.design)->PassCount(), c.passes) << c.name;
  }
}

// Code 11 comes from a divisor of 0, whether the colours or the index make it so. Code 6 comes
// from a result outside 16 bits: 628 x 52.18 is about 32769, just over 32767, while the 52.1775 of
// the test above still fits.
TEST(ChordWalkTest, PassCountFailures) {
  const struct {
    const char* name;
    WindingDesign design;
    int code;
  } cases[] = {
      {"triangle without colours", Design(kTriangle, 120, 120, 5, 4, {}), 11},
      {"triangle with index 0", Design(kTriangle, 120, 120, 5, 0, {6}), 11},
      {"one line without colours", Design(kOneLine, 157, 0, 1, 0, {}), 11},
      {"two line without colours", Design(kTwoLine, 210, 100, 1, 0, {}), 11},
      {"one line, 628 x 52.18 passes", Design(kOneLine, 157, 0, 52.18f, 0, {6}), 6},
      {"triangle, 628 x 53 passes", Design(kTriangle, 120, 120, 53, 1, {6}), 6},
      {"a count below -32768", Design(kOneLine, 157, 0, -53, 0, {6}), 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureCode([&] { return PassCount(c.design); }), c.code) << c.name;
  }
}

TEST(ChordWalkTest, FirstChordsOfEachMode) {
  const struct {
    const char* name;
    WindingDesign design;
    // The chords in the order they are laid, each as start pin, end pin and colour. In a triangle
    // each colour takes three: from 1 to 1 + 120 = 121, on to 241, then to the start plus the
    // index, 1 + 4 = 5, where the next colour begins. A sum above 628 has 628 taken off, so 600 +
    // 100 = 700 becomes 72, while 628 itself stays.
    std::vector<Chord> first_pass;
  } cases[] = {
      {"demonstration 1: triangles stepping 4 pins",
       Design(kTriangle, 120, 120, 5, 4, {6, 8, 12, 8}),
       {{1, 121, 6},
        {121, 241, 6},
        {241, 5, 6},
        {5, 125, 8},
        {125, 245, 8},
        {245, 9, 8},
        {9, 129, 12},
        {129, 249, 12},
        {249, 13, 12},
        {13, 133, 8},
        {133, 253, 8},
        {253, 17, 8}}},
      {"one line 157: a square, the sum 629 wraps to 1",
       Design(kOneLine, 157, 0, 1, 0, {6}),
       {{1, 158, 6}}},
      {"two line: pairs of chords per colour",
       Design(kTwoLine, 210, 100, 1, 0, {3, 9}),
       {{1, 211, 3}, {211, 311, 3}, {311, 521, 9}, {521, 621, 9}}},
      {"pin 600 + 100 wraps to 72",
       Design(kTwoLine, 599, 100, 1, 0, {2}),
       {{1, 600, 2}, {600, 72, 2}}},
      {"pin 600 + 157 wraps to 129",
       Design(kTwoLine, 599, 157, 1, 0, {2}),
       {{1, 600, 2}, {600, 129, 2}}},
      {"pin 471 + 157 stays 628",
       Design(kTwoLine, 470, 157, 1, 0, {2}),
       {{1, 471, 2}, {471, 628, 2}}},
      {"length 628 ends where it starts",
       Design(kOneLine, 628, 0, 1, 0, {5, 7}),
       {{1, 1, 5}, {1, 1, 7}}},
      {"negative colour count and index: passes without chords", NegativeCounts(), {}},
  };
  for (const auto& c : cases) {
    ChordWalk walk = *ChordWalk::Of(c.design);
    EXPECT_EQ(walk.NextPass(), c.first_pass) << c.name;
  }
  // 628 / 8 x 5 is 392.5, which goes to the even 392. These passes are counted although each lays
  // nothing, as there is no colour position from 1 up to -2.
  EXPECT_EQ(PassCount(NegativeCounts()), 392);
}

TEST(ChordWalkTest, TheWalkGoesOnFromPassToPass) {
  ChordWalk square = *ChordWalk::Of(Design(kOneLine, 157, 0, 1, 0, {6}));
  // Four steps of 157 make 628, so the fourth pass returns to pin 1 and the fifth repeats the
  // first.
  const std::vector<Chord> expected = {
      {1, 158, 6}, {158, 315, 6}, {315, 472, 6}, {472, 1, 6}, {1, 158, 6}};
  for (const Chord& chord : expected) EXPECT_EQ(square.NextPass(), std::vector<Chord>{chord});

  // Demonstration 1's second pass starts at pin 17, where the first one ended.
  ChordWalk demo = *ChordWalk::Of(Design(kTriangle, 120, 120, 5, 4, {6, 8, 12, 8}));
  // The chords are dropped, but the pass must be walked because it moves the start on by 4 colours
  // x 4 pins.
  static_cast<void>(demo.NextPass());
  const std::vector<Chord> second = *demo.NextPass();
  ASSERT_EQ(second.size(), 12u);
  EXPECT_EQ(second.front(), (Chord{17, 137, 6}));
  // The fourth colour starts at 17 + 3 x 4 = 29, so its last chord runs from 29 + 240 = 269 to 29
  // + 4 = 33.
  EXPECT_EQ(second.back(), (Chord{269, 33, 8}));
}

// A walk's first pass up to its failure: the chords handed on, and the failure's code.
struct PartialPass {
  std::vector<Chord> chords;
  int code = 0;
};

// Walks up to `passes` passes and stops after the first that fails. WalkPass hands over each chord
// as it is laid, so those before the failure are kept. The code is 0 when no pass fails.
PartialPass WalkUntilFailure(const WindingDesign& design, int passes = 1) {
  PartialPass result;
  ChordWalk walk = *ChordWalk::Of(design);
  result.code = FailureCode([&] {
    Status walked;
    for (int pass = 0; pass < passes && walked; ++pass) {
      walked = walk.WalkPass([&](const Chord& chord) { result.chords.push_back(chord); });
    }
    return walked;
  });
  return result;
}

TEST(ChordWalkTest, OutOfRangeNumbersFailWhereThePinOrColorIsRead) {
  // A colour count of 17: the chords of positions 1..16 are laid, then position 17 fails.
  WindingDesign seventeen =
      Design(kOneLine, 1, 0, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1});
  seventeen.ColorCount = 17;
  const PartialPass colors = WalkUntilFailure(seventeen);
  EXPECT_EQ(colors.code, 9);
  ASSERT_EQ(colors.chords.size(), 16u);
  EXPECT_EQ(colors.chords.back(), (Chord{16, 17, 1}));

  // Pins 0 and 629 are in the table; one beyond fails at the chord that reaches it.
  const PartialPass high = WalkUntilFailure(Design(kOneLine, 1256, 0, 1, 0, {4}), 2);
  EXPECT_EQ(high.code, 9);
  EXPECT_EQ(high.chords, (std::vector<Chord>{{1, 629, 4}}));
  const PartialPass low = WalkUntilFailure(Design(kOneLine, -1, 0, 1, 0, {4}), 2);
  EXPECT_EQ(low.code, 9);
  EXPECT_EQ(low.chords, (std::vector<Chord>{{1, 0, 4}}));

  // The triangle's third chord fails after its first two were laid.
  const PartialPass third = WalkUntilFailure(Design(kTriangle, 10, 10, 1, 1300, {7}));
  EXPECT_EQ(third.code, 9);
  EXPECT_EQ(third.chords, (std::vector<Chord>{{1, 11, 7}, {11, 21, 7}}));

  // A pin sum beyond 16 bits is an overflow.
  const PartialPass sum = WalkUntilFailure(Design(kOneLine, 32767, 0, 1, 0, {4}));
  EXPECT_EQ(sum.code, 6);
  EXPECT_TRUE(sum.chords.empty());
}

// A walk that says it stays on the pins walks every pass without failing, at the ends of the
// ranges in each mode; one step off the range, a colour count past the list, and it says not.
TEST(ChordWalkTest, AWalkWithinThePinsRangeNeverFails) {
  for (const DesignKind mode : {kTriangle, kOneLine, kTwoLine}) {
    for (const int length1 : {1, 2, 313, 627, 628}) {
      for (const int length2 : {1, 314, 628}) {
        for (const int index : {1, 315, 628}) {
          const WindingDesign design =
              Design(mode, length1, length2, 3, index, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
          Outcome<ChordWalk> walk = ChordWalk::Of(design);
          ASSERT_TRUE(walk);
          ASSERT_TRUE(walk->StaysOnThePins());
          for (int pass = 0; pass < walk->PassCount(); ++pass) {
            ASSERT_TRUE(walk->WalkPass([](const Chord&) {}))
                << length1 << " " << length2 << " " << index << " pass " << pass;
            ASSERT_TRUE(walk->StaysOnThePins());
          }
        }
      }
    }
  }
  WindingDesign seventeen = Design(kOneLine, 1, 0, 1, 0, {1});
  seventeen.ColorCount = 17;
  const struct {
    const char* name;
    WindingDesign design;
  } off[] = {
      {"length 1 of 0", Design(kOneLine, 0, 0, 1, 0, {4})},
      {"length 1 of 629", Design(kTwoLine, 629, 5, 1, 0, {4})},
      {"length 2 of -1", Design(kTwoLine, 5, -1, 1, 0, {4})},
      {"a triangle's index of 1300", Design(kTriangle, 10, 10, 1, 1300, {7})},
      {"a triangle's index of 0", Design(kTriangle, 10, 10, 1, 0, {7})},
      {"colour count 17", seventeen},
  };
  for (const auto& c : off) {
    const Outcome<ChordWalk> walk = ChordWalk::Of(c.design);
    EXPECT_TRUE(!walk || !walk->StaysOnThePins()) << c.name;
  }
  // Lengths the one-line walk never reads, and an index only triangles read, are not asked.
  EXPECT_TRUE(ChordWalk::Of(Design(kOneLine, 157, -3, 1, 0, {4}))->StaysOnThePins());
  EXPECT_TRUE(ChordWalk::Of(Design(kTwoLine, 157, 3, 1, 0, {4}))->StaysOnThePins());
}

TEST(ChordWalkTest, DrawnKindsOfTheTypeCodes) {
  EXPECT_EQ(DrawnKind(DesignKindOf(1010)), DesignKind::kTriangle);
  EXPECT_EQ(DrawnKind(DesignKindOf(1020)), DesignKind::kOneLine);
  EXPECT_EQ(DrawnKind(DesignKindOf(1030)), DesignKind::kTwoLine);
  // A code with no drawing gives an empty result here and not a failure, unlike mode() in the next
  // test.
  EXPECT_EQ(DrawnKind(DesignKindOf(1040)), std::nullopt);
}

// A winding holds its type once: the mode it is wound in is its DesignType, whatever type the
// design it was made from names; a type no drawing knows is walked not at all.
TEST(ChordWalkTest, AWindingsTypeIsItsMode) {
  for (const DesignKind mode :
       {DesignKind::kTriangle, DesignKind::kOneLine, DesignKind::kTwoLine}) {
    DesignState design;
    // This type differs from all three modes, so the winding's type can only match when it comes
    // from the `mode` argument.
    design.DesignType = DesignKindOf(1040);
    const WindingDesign winding = WindingOf(design, mode);
    EXPECT_EQ(winding.mode(), mode);
    EXPECT_EQ(winding.DesignType, mode);
  }
  WindingDesign unknown = Design(DesignKind::kOneLine, 157, 0, 1, 0, {6});
  unknown.DesignType = DesignKindOf(1040);
  EXPECT_EQ(FailureCode([&] { return unknown.mode(); }), ErrorNumber(ErrorCode::kNotADesignFile));
  // Of refuses the type before there is a walk, so no pass can be asked for. The other tests take
  // its result unchecked because their designs name one of the three drawn kinds.
  EXPECT_EQ(FailureCode([&] { return ChordWalk::Of(unknown); }),
            ErrorNumber(ErrorCode::kNotADesignFile));
}

}  // namespace
}  // namespace twl::testkit
