// The view delay after a drawing and the colour rotation: the seconds count, the keys of both,
// the order of the rotation's palette writes, its speed keys and the palette put back after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/screens.h"
#include "design_in_process.h"
#include "model/rotation_step.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Palette 1 with some entries changed.
std::vector<int> Palette1With(std::initializer_list<std::pair<int, int>> changes) {
  std::vector<int> palette = WrittenPalette(1);
  for (const auto& [attribute, color] : changes)
    palette[static_cast<std::size_t>(attribute)] = color;
  return palette;
}

double SnapshotTime(const HeadlessRun& run, const std::string& name) {
  const std::string json = run.Json(name);
  const std::size_t at = json.find("\"time\": ");
  return at == std::string::npos ? -1 : std::strtod(json.c_str() + at + 8, nullptr);
}

// Demonstration 1 (colours 6, 8, 12, 8) drawn, and "R" typed during the first second of the
// view delay: the rotation starts at the second count, and each palette write is followed by a
// poll and a pause of 50 delay units (50 ms).
const std::string kSpinDemoOne = "L{WAIT 0.5}R";

TEST(RotationViewTest, TheViewDelayCountsSecondsThenDrawsTheDesignAgain) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "L{WAIT 8.5}{SNAP ten}{WAIT 1}{SNAP again}M", dir);
  EXPECT_EQ(run.At("ten", 22, 5, 10), "TDELAY 10 ");
  EXPECT_EQ(run.At("ten", 3, 5, 11), "DRAWLP 196 ");
  // With the automatic rotation off, the screen is cleared and the design drawn again.
  EXPECT_NE(run.At("again", 22, 5, 6), "TDELAY");
  EXPECT_EQ(run.At("again", 3, 5, 9), "DRAWLP 1 ");
  EXPECT_EQ(run.At("end", 7, 30, 24), "Triangle Rotate Function");
}

TEST(RotationViewTest, ThePaletteWritesOfOneRotationStep) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl",
                  kSpinDemoOne +
                      "{WAIT 0.125}{SNAP w4}{WAIT 0.05}{SNAP w5}{WAIT 0.05}{SNAP w6}"
                      "{WAIT 0.05}{SNAP w7}{WAIT 0.05}{SNAP w8}{WAIT 0.05}Q",
                  dir);
  // Shift 0 puts every colour back where it was.
  EXPECT_EQ(run.Palette("w4"), WrittenPalette(1));
  // Shift 1: attribute 8 takes the colour of position 1 (6: 20), attribute 12 that of position 2
  // (8: 56), attribute 8 that of position 3 (12: 60), attribute 6 that of position 4 (8: 56).
  EXPECT_EQ(run.Palette("w5"), Palette1With({{8, 20}}));
  EXPECT_EQ(run.Palette("w6"), Palette1With({{8, 20}, {12, 56}}));
  EXPECT_EQ(run.Palette("w7"), Palette1With({{8, 60}, {12, 56}}));
  EXPECT_EQ(run.Palette("w8"), Palette1With({{6, 56}, {8, 60}, {12, 56}}));
  EXPECT_EQ(run.At("w5", 3, 70, 4), " 50 ");
  // "Q" puts palette 1 back and shows the data table.
  EXPECT_EQ(run.Palette("end"), WrittenPalette(1));
  EXPECT_EQ(run.JsonNumber("end", "text_color"), 14);
  EXPECT_EQ(run.At("end", 6, 19, 47), " *  Variables of CLASSIC1.T^W  TWL Data File  *");
}

TEST(RotationViewTest, TheStepRule) {
  // Colours 6, 8, 12, 8 at shift 1: the writes go to positions 2, 3, 4, 1.
  const int colors[] = {0, 6, 8, 12, 8};
  std::vector<int> attributes;
  for (int position = 1; position <= 4; ++position)
    attributes.push_back(colors[RotationTarget(1, position, 4)]);
  EXPECT_EQ(attributes, (std::vector<int>{8, 12, 8, 6}));
  EXPECT_EQ(RotationTarget(0, 3, 4), 3);
  EXPECT_EQ(RotationTarget(3, 4, 4), 3);
  EXPECT_EQ(RotationTarget(0, 1, 1), 1);
}

TEST(RotationViewTest, CommaSlowsAndPointSpeedsUpDownToFive) {
  TempDir dir;
  // "." is polled after the first write, so the pause after it is already 45; "," x3 makes 60;
  // 13 x "." goes down by 5 a press and stays at 5.
  const HeadlessRun run = RunHeadless(
      "twl", kSpinDemoOne + "{SNAP start}.{SNAP faster},,,{SNAP slower}.............{SNAP floor}Q",
      dir);
  EXPECT_EQ(run.At("faster", 3, 70, 4), " 45 ");
  EXPECT_NEAR(SnapshotTime(run, "faster") - SnapshotTime(run, "start"), 0.045, 1e-6);
  EXPECT_EQ(run.At("slower", 3, 70, 4), " 60 ");
  EXPECT_EQ(run.At("floor", 3, 70, 3), " 5 ");
  // The pauses after the 13 presses: 55, 50, ..., 10, then 5 three times.
  EXPECT_NEAR(SnapshotTime(run, "floor") - SnapshotTime(run, "slower"), 0.340, 1e-6);
}

TEST(RotationViewTest, QPutsBackThePaletteInForce) {
  const struct {
    const char* palette_keys;
    int palette;
    int text_color;
    const char* rotation_key;
  } cases[] = {
      {"", 1, 14, "R"},
      {"PBY\n", 2, 15, "C"},
      {"PCY\n", 3, 15, "R"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless(
        "twl",
        std::string(c.palette_keys) + "L{WAIT 0.5}" + c.rotation_key + "{WAIT 0.3}{SNAP spinning}Q",
        dir);
    EXPECT_NE(run.Palette("spinning"), WrittenPalette(c.palette)) << c.palette;
    EXPECT_EQ(run.Palette("end"), WrittenPalette(c.palette)) << c.palette;
    EXPECT_EQ(run.JsonNumber("end", "text_color"), c.text_color) << c.palette;
    EXPECT_EQ(run.At("end", 7, 30, 24), "Triangle Rotate Function") << c.palette;
  }
}

TEST(RotationViewTest, OneColorWritesTheSameColorAgain) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "O157\n1\n6\n99\nY\n{WAIT 0.5}R{WAIT 1}{SNAP spin}Q", dir);
  EXPECT_EQ(run.Palette("spin"), WrittenPalette(1));
  EXPECT_EQ(run.At("spin", 3, 70, 4), " 50 ");
  EXPECT_EQ(run.At("end", 7, 30, 24), "One Line Rotate Function");
}

TEST(RotationViewTest, ASlowerPauseBeyondSixteenBitsIsAnOverflow) {
  TempDir dir;
  // 50 + 6544 x 5 passes 32767. The rotation had turned the palette (the last snapshot before
  // the overflow shows it); the error handler puts back the palette in force, as "Q" does, so
  // the message and the main menu after it show in their own colours.
  const HeadlessRun run = RunHeadless(
      "twl",
      kSpinDemoOne + std::string(6543, ',') + "{SNAP turned}," + "{SNAP message}x{SNAP menu}", dir);
  EXPECT_NE(run.Palette("turned"), WrittenPalette(1));
  EXPECT_EQ(run.At("message", 20, 26, 38), "Calculation Overflow Error - Try Again");
  EXPECT_EQ(run.Palette("message"), WrittenPalette(1));
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_EQ(run.Palette("menu"), WrittenPalette(1));
}

TEST(RotationViewTest, TheRunawayScriptOfTheDelayPageEndsAfterTheNormalIdleTime) {
  // A view delay of 0 refused, then an overflow: the delay stays 10, so the demonstration is
  // shown with its seconds counted, and the run ends ten virtual minutes after the last key.
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "XT0\n1E30\nx{SNAP menu}R1", dir);
  EXPECT_EQ(run.status, 3) << run.stderr_text;
  EXPECT_EQ(run.At("menu", 4, 22, 28), " *  Threadwhirl Main Menu  *");
  EXPECT_GE(run.JsonNumber("end", "time"), 600);
  EXPECT_EQ(run.stderr_text, "");
}

// Settings no page lets through: a view delay of 0 redraws at once and for ever, a rotation
// pause of 0 spins without a pause. Headless the clock then never moves; the run ends once it
// has asked for keys far more often than any drawing does. (Two tests, so they run side by
// side: each asks a million times.)
void ExpectALoopThatNeverWaitsToEnd(bool spin) {
  DesignerInProcess designer;
  Program& p = designer.program();
  p.DesignType = DesignKind::kOneLine;
  p.LineLength1 = 157;
  p.Rotations = 1;
  p.ColorCount = 1;
  p.ColorList[1] = 9;
  p.VDTD = 0;
  p.SCRD = 0;
  p.ARCF = spin;
  EXPECT_EQ(designer.RunScreens({ViewDesign}), 3);
  EXPECT_EQ(designer.now_seconds(), 0);
}

TEST(RotationViewTest, RedrawingWithoutAViewDelayEndsAHeadlessRunByItsCountOfPolls) {
  ExpectALoopThatNeverWaitsToEnd(false);
}

TEST(RotationViewTest, ARotationWithoutAPauseEndsAHeadlessRunByItsCountOfPolls) {
  ExpectALoopThatNeverWaitsToEnd(true);
}

TEST(RotationViewTest, ViewDelayExitsWithoutWaiting) {
  // No seconds to count: the rotation starts at once with ARCF on; with it off the screen is
  // cleared and the design's own drawing follows.
  DesignerInProcess designer;
  Program& p = designer.program();
  p.VDTD = 0;
  p.DesignType = DesignKindOf(1020);
  p.ARCF = true;
  EXPECT_EQ(ViewDesign(p).run, &RotateColors);
  p.ARCF = false;
  designer.machine().DrawLine(0, 0, 639, 349, 5);
  EXPECT_EQ(ViewDesign(p).run, &DrawOneLineDesign);
  EXPECT_EQ(designer.screen().pixel(320, 175), 0);
  p.DesignType = DesignKindOf(1030);
  EXPECT_EQ(ViewDesign(p).run, &DrawTwoLineDesign);
}

TEST(RotationViewTest, NoColorsEndTheRotationAtOnce) {
  // A colour count below 1 (only from a design file) ends the rotation as "Q" would: the
  // palette in force is put back, and no key is taken.
  for (const int count : {0, -3}) {
    DesignerInProcess designer("Q");
    Program& p = designer.program();
    EXPECT_TRUE(ApplyPalette(p, 2));
    p.PaletteNumber = 2;
    EXPECT_TRUE(designer.machine().SetPaletteEntry(5, 33));
    p.ColorCount = static_cast<std::int16_t>(count);
    EXPECT_EQ(RotateColors(p).run, &ShowDataTable) << count;
    const auto& palette = designer.screen().palette();
    EXPECT_EQ(std::vector<int>(palette.begin(), palette.end()), WrittenPalette(2)) << count;
    EXPECT_EQ(designer.screen().text_color(), 15) << count;
    EXPECT_EQ(designer.machine().PollKey(), CharKey('Q')) << count;
  }
}

}  // namespace
}  // namespace twl::testkit
