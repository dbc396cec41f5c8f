// The three drawings: the chords they draw, their progress count and key poll per pass, and
// every way a drawing fails or draws nothing. Whole runs go through key scripts; the failures
// that only a design file can cause are run in process on the screens themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/screens.h"
#include "design_in_process.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// The number of pixels where a snapshot differs from `expected`.
int DifferingPixels(const HeadlessRun& run, const std::string& snapshot,
                    const Screen::Pixels& expected) {
  const std::vector<std::uint8_t> pixels = run.Attributes(snapshot);
  if (pixels.size() != expected.size()) return -1;
  int differing = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != expected[i];
  return differing;
}

int PixelAtPin(const std::vector<std::uint8_t>& pixels, int pin) {
  DesignerInProcess pins;
  const auto p = static_cast<std::size_t>(pin);
  const int x = pins.program().PinTable[1][p];
  const int y = pins.program().PinTable[2][p];
  return pixels[static_cast<std::size_t>(y * 640 + x)];
}

TEST(DesignDrawingTest, DemonstrationOneBeforeAnyDesign) {
  TempDir dir;
  // "L" before any design draws demonstration 1. The first snapshot is taken at the poll after
  // the first pass; the second in the view delay, after the last.
  const HeadlessRun run = RunHeadless("twl", "L{SNAP pass1}{WAIT 0.5}{SNAP drawn}M", dir);
  EXPECT_EQ(run.At("pass1", 3, 5, 9), "DRAWLP 1 ");
  const std::vector<std::uint8_t> pass1 = run.Attributes("pass1");
  ASSERT_EQ(pass1.size(), 640u * 350u);
  // Four triangles, one per colour 6, 8, 12, 8: 1 -> 121 -> 241 -> 5, 5 -> 125 -> 245 -> 9...
  const struct {
    int pin;
    int attribute;
  } pins[] = {{121, 6}, {241, 6}, {125, 8}, {245, 8}, {129, 12}, {249, 12},
              {133, 8}, {253, 8}, {17, 8},  {137, 0}, {257, 0},  {21, 0}};
  for (const auto& p : pins) EXPECT_EQ(PixelAtPin(pass1, p.pin), p.attribute) << "pin " << p.pin;

  const WindingDesign demo = Design(DesignKind::kTriangle, 120, 120, 5, 4, {6, 8, 12, 8});
  EXPECT_EQ(DifferingPixels(run, "pass1", ReplayDrawing(demo, 1)), 0);
  EXPECT_EQ(run.At("drawn", 3, 5, 11), "DRAWLP 196 ");
  EXPECT_EQ(run.At("drawn", 22, 5, 9), "TDELAY 2 ");
  // The data table shows the demonstration's numbers.
  EXPECT_EQ(run.At("end", 6, 19, 47), " *  Variables of CLASSIC1.T^W  TWL Data File  *");
  EXPECT_EQ(run.At("end", 9, 56, 5), " 120 ");
}

TEST(DesignDrawingTest, ChainedDrawingsDrawTheirWalk) {
  const struct {
    const char* keys;
    WindingDesign design;
    const char* count;
  } cases[] = {
      {"O157\n1\n6\n99\nY\n", Design(DesignKind::kOneLine, 157, 0, 1, 0, {6}), "DRAWLP 628 "},
      {"O100\n1\n1\n2\n3\n4\n5\n6\n7\n99\nY\n",
       Design(DesignKind::kOneLine, 100, 0, 1, 0, {1, 2, 3, 4, 5, 6, 7}), "DRAWLP 90 "},
      {"W210\n100\n1\n9\n10\n11\n12\n13\n14\n15\n1\n99\nY\n",
       Design(DesignKind::kTwoLine, 210, 100, 1, 0, {9, 10, 11, 12, 13, 14, 15, 1}), "DRAWLP 39 "},
      {"W301\n17\n2.5\n3\n4\n99\nY\n", Design(DesignKind::kTwoLine, 301, 17, 2.5f, 0, {3, 4}),
       "DRAWLP 392 "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run =
        RunHeadless("twl", std::string(c.keys) + "{SNAP pass1}{WAIT 0.5}{SNAP drawn}M", dir);
    const std::string count = c.count;
    EXPECT_EQ(run.At("drawn", 3, 5, static_cast<int>(count.size())), count) << c.keys;
    EXPECT_EQ(DifferingPixels(run, "pass1", ReplayDrawing(c.design, 1)), 0) << c.keys;
    // The whole picture, except the seconds count of the view delay.
    Screen::Pixels expected = ReplayDrawing(c.design, -1);
    const std::vector<std::uint8_t> drawn = run.Attributes("drawn");
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const bool in_count = i / 640 >= 21 * 14 && i / 640 < 22 * 14;
      differing += !in_count && drawn[i] != expected[i];
    }
    EXPECT_EQ(differing, 0) << c.keys;
  }
}

TEST(DesignDrawingTest, QStopsTheDrawingAfterThePassInProgress) {
  TempDir dir;
  // Keys are polled once a pass: "q" is taken (and ignored) after the first pass, "Q" after the
  // second, once all 16 chords of that pass are drawn.
  const HeadlessRun run = RunHeadless(
      "twl", "W210\n100\n1\n9\n10\n11\n12\n13\n14\n15\n1\n99\nY\n{SNAP one}q{SNAP two}Q", dir);
  const WindingDesign design =
      Design(DesignKind::kTwoLine, 210, 100, 1, 0, {9, 10, 11, 12, 13, 14, 15, 1});
  EXPECT_EQ(run.At("one", 3, 5, 9), "DRAWLP 1 ");
  EXPECT_EQ(DifferingPixels(run, "one", ReplayDrawing(design, 1)), 0);
  EXPECT_EQ(run.At("two", 3, 5, 9), "DRAWLP 2 ");
  EXPECT_EQ(DifferingPixels(run, "two", ReplayDrawing(design, 2)), 0);
  // The data table of the stopped two-line design.
  EXPECT_EQ(run.At("end", 7, 30, 24), "Two Line Rotate Function");
  EXPECT_EQ(run.At("end", 15, 19, 45), " Save Data For Pattern to Disk (Y/N - RET) ? ");
}

TEST(DesignDrawingTest, MStopsAOneLineDrawingAtItsFirstPass) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "O157\n1\n6\n99\nY\n{SNAP stopped}M", dir);
  EXPECT_EQ(run.At("stopped", 3, 5, 9), "DRAWLP 1 ");
  const std::vector<std::uint8_t> stopped = run.Attributes("stopped");
  ASSERT_FALSE(stopped.empty());
  EXPECT_EQ(PixelAtPin(stopped, 158), 6);
  EXPECT_EQ(PixelAtPin(stopped, 315), 0);
  EXPECT_EQ(run.At("end", 7, 30, 24), "One Line Rotate Function");
}

TEST(DesignDrawingTest, NoPassesGoStraightToTheViewDelay) {
  TempDir dir;
  // 628 / (16 x 628) x .001 rounds to 0 passes.
  const HeadlessRun run = RunHeadless(
      "twl",
      "T100\n100\n.001\n628\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n1\nY\n{SNAP view}M",
      dir);
  EXPECT_EQ(run.Row("view", 3), std::string(80, ' '));
  EXPECT_EQ(run.At("view", 22, 5, 9), "TDELAY 1 ");
  const std::vector<std::uint8_t> view = run.Attributes("view");
  ASSERT_FALSE(view.empty());
  int drawn = 0;
  for (std::size_t i = 0; i < 21 * 14 * 640; ++i) drawn += view[i] != 0;
  EXPECT_EQ(drawn, 0);
}

TEST(DesignDrawingTest, TooManyPassesIsAnOverflowBeforeAnyChord) {
  TempDir dir;
  // One colour and 53 rotations: 33284 passes do not fit 16 bits.
  const HeadlessRun run = RunHeadless("twl", "O157\n53\n6\n99\nY\n", dir);
  EXPECT_EQ(run.At("end", 20, 26, 38), "Calculation Overflow Error - Try Again");
  EXPECT_EQ(run.At("end", 21, 26, 36), "Reduce Value for Number of Rotations");
  const std::vector<std::uint8_t> end = run.Attributes("end");
  ASSERT_FALSE(end.empty());
  int drawn = 0;
  for (std::size_t i = 0; i < 19 * 14 * 640; ++i) drawn += end[i] != 0;
  EXPECT_EQ(drawn, 0);
}

TEST(DesignDrawingTest, TheLargestPassCountIsDrawnInFull) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "O157\n52.1775\n6\n99\nY\n{WAIT 0.5}{SNAP drawn}M", dir);
  EXPECT_EQ(run.At("drawn", 3, 5, 13), "DRAWLP 32767 ");
  EXPECT_EQ(run.At("drawn", 22, 5, 9), "TDELAY 2 ");
}

TEST(DesignDrawingTest, EveryDrawingTakesTheSnapshotFirst) {
  DesignerInProcess designer;
  Program& p = designer.program();
  p.DesignType = DesignKindOf(1020);
  p.LineLength1 = 157;
  p.LineLength2 = 5;
  p.Rotations = 0.75f;
  p.RotationIndex = 9;
  p.ColorCount = 0;
  for (std::size_t i = 1; i <= 16; ++i) p.ColorList[i] = static_cast<std::int16_t>(i + 20);
  // Without colours the pass count divides by zero, after the snapshot.
  EXPECT_EQ(FailureCode([&] { return DrawOneLineDesign(p); }), 11);
  const std::vector<float> expected = {1020, 157, 5,  0.75f, 9,  0,  21, 22, 23, 24, 25,
                                       26,   27,  28, 29,    30, 31, 32, 33, 34, 35, 36};
  EXPECT_EQ(std::vector<float>(p.DesignRecord.begin() + 1, p.DesignRecord.end()), expected);

  // The triangle drawing sets its design type before the snapshot.
  p.RotationIndex = 0;
  EXPECT_EQ(FailureCode([&] { return DrawTriangleDesign(p); }), 11);
  EXPECT_EQ(TypeCodeOf(p.DesignType), 1010);
  EXPECT_EQ(p.DesignRecord[1], 1010.0f);
}

TEST(DesignDrawingTest, NumbersFromAFileFailWhereTheOriginalTablesEnd) {
  DesignerInProcess designer;
  Program& p = designer.program();
  // Seventeen colours: the chords of positions 1..16 are drawn, then position 17 fails.
  p.LineLength1 = 1;
  p.Rotations = 1;
  p.ColorCount = 17;
  for (std::size_t i = 1; i <= 16; ++i) p.ColorList[i] = static_cast<std::int16_t>(1 + i % 15);
  EXPECT_EQ(FailureCode([&] { return DrawOneLineDesign(p); }), 9);
  EXPECT_EQ(designer.AttributeAtPin(17), 2);  // the end of the 16th chord, 16 -> 17
  EXPECT_EQ(designer.AttributeAtPin(18), 0);

  // Pin 629 stands at (0, 0); the pin after it is beyond the table.
  DesignerInProcess far;
  Program& q = far.program();
  q.LineLength1 = 1256;
  q.Rotations = 1;
  q.ColorCount = 1;
  q.ColorList[1] = 4;
  EXPECT_EQ(FailureCode([&] { return DrawOneLineDesign(q); }), 9);
  EXPECT_EQ(far.screen().pixel(0, 0), 4);

  // A negative colour count gives passes without chords: nothing drawn, the view delay next.
  DesignerInProcess negative;
  Program& r = negative.program();
  r.LineLength1 = 100;
  r.Rotations = -1;
  r.ColorCount = -3;
  Next next;
  EXPECT_EQ(FailureCode([&] { return next = DrawOneLineDesign(r); }), 0);
  EXPECT_EQ(next.run, &ViewDesign);
  EXPECT_EQ(negative.screen().pixel(0, 0), 0);
}

}  // namespace
}  // namespace twl::testkit
