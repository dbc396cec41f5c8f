// The thread budget: the chords, the rim a jump is carried along (or a cut), a wrap a pin, a
// reserve and the spools, against a case worked by hand; and what the list files say of it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "export/design/lengths.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"
#include "export_test_kit.h"

namespace twl {
namespace {

using exporter::BudgetOptions;
using exporter::JumpThread;
using exporter::Length;
using exporter::LengthUnit;

exporter::WalkedChord Walked(int from, int to, int attribute) {
  exporter::WalkedChord walked;
  walked.chord.start_pin = from;
  walked.chord.end_pin = to;
  walked.chord.attribute = static_cast<std::int16_t>(attribute);
  return walked;
}

// On a circle of 1000 mm: one colour winds 1 -> 315 (across, 1000 mm), then starts again at
// 158, a quarter turn from where it ended (the rim between is pi * 1000 / 4 mm), and winds
// 158 -> 472 (across again). Another colour winds 1 -> 2 once.
std::vector<exporter::WalkedChord> HandCase() {
  return {Walked(1, 315, 4), Walked(1, 2, 9), Walked(158, 472, 4)};
}

TEST(ExportBudgetTest, AlongTheRimWithWrapsReserveAndSpools) {
  exporter::ColorValues colors{};
  colors[4] = 4;
  colors[9] = 57;
  const exporter::WindingList list = exporter::BuildWindingList(
      HandCase(), colors, Length{1000, LengthUnit::kMillimetre}, exporter::WindingOrder::kWalk);
  BudgetOptions options;
  options.wrap_mm = 10;
  options.reserve_percent = 10;
  options.spool = Length{1000, LengthUnit::kMetre};  // spools of 1 m
  const exporter::ThreadBudget budget = exporter::BudgetOf(list, options);
  ASSERT_EQ(budget.colors.size(), 2u);
  const exporter::ColorBudget& red = budget.colors[0];
  EXPECT_EQ(red.attribute, 4);
  EXPECT_EQ(red.chords, 2);
  EXPECT_EQ(red.jumps, 1);
  EXPECT_EQ(red.threads, 1);
  EXPECT_EQ(red.wraps, 4);  // the start pin, two chord ends, the pin it is carried to
  EXPECT_NEAR(red.chords_mm, 2000, 1e-9);
  EXPECT_NEAR(red.rim_mm, std::numbers::pi * 1000 / 4, 1e-9);
  EXPECT_NEAR(red.wraps_mm, 40, 1e-9);
  EXPECT_NEAR(red.reserve_mm, (2040 + std::numbers::pi * 250) / 10, 1e-9);
  EXPECT_NEAR(red.total_mm, (2040 + std::numbers::pi * 250) * 1.1, 1e-9);  // 3107.94 mm
  EXPECT_EQ(red.spools, 4);
  const exporter::ColorBudget& blue = budget.colors[1];
  const double neighbours = 1000 * std::sin(std::numbers::pi / 628);
  EXPECT_EQ(blue.wraps, 2);
  EXPECT_NEAR(blue.total_mm, (neighbours + 20) * 1.1, 1e-9);
  EXPECT_EQ(blue.spools, 1);
  EXPECT_NEAR(budget.design.total_mm, red.total_mm + blue.total_mm, 1e-9);
  EXPECT_EQ(budget.design.spools, 5);
  EXPECT_EQ(budget.design.wraps, 6);
}

TEST(ExportBudgetTest, ACutLeavesTheRimOutAndStartsANewThread) {
  const exporter::WindingList list = exporter::BuildWindingList(
      HandCase(), exporter::ColorValues{}, Length{1000, LengthUnit::kMillimetre},
      exporter::WindingOrder::kWalk);
  BudgetOptions options;
  options.jumps = JumpThread::kCut;
  options.wrap_mm = 10;
  options.reserve_percent = 10;
  options.spool = Length{1000, LengthUnit::kMillimetre};
  const exporter::ThreadBudget budget = exporter::BudgetOf(list, options);
  const exporter::ColorBudget& red = budget.colors[0];
  EXPECT_EQ(red.threads, 2);
  EXPECT_EQ(red.wraps, 4);
  EXPECT_DOUBLE_EQ(red.rim_mm, 0);
  EXPECT_NEAR(red.total_mm, 2244, 1e-9);  // (2000 + 40) * 1.1
  EXPECT_EQ(red.spools, 3);
  EXPECT_EQ(budget.design.threads, 3);
}

TEST(ExportBudgetTest, SpoolsAreCountedInTheUnitTheyAreSoldIn) {
  const auto yards = exporter::ParseLength("500yd");
  ASSERT_TRUE(yards);
  EXPECT_DOUBLE_EQ(yards->mm, 500 * 914.4);
  EXPECT_EQ(exporter::FormatLength(yards->mm, yards->unit), "500 yd");
  testkit::TempDir dir;
  const auto run = testkit::RunExportProgram(
      dir, "list --demo 2 --diameter 20in --spool 50yd --wrap 0.5in --reserve 0 -o w.txt");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  // 9227.34 in of thread is 256.32 yd, but each of the 7 colours (1318.19 in, 36.6 yd) is
  // wound from a spool of its own: 7 spools of 50 yd, not 6.
  EXPECT_NE(testkit::ReadFile(dir.File("w.txt"))
                .find("To wind it takes 9227.34 in (256.32 yd) of thread, 7 spools of 50 yd\n"),
            std::string::npos);
}

TEST(ExportBudgetTest, RimRunsTheShorterWayRound) {
  const double r = 500;
  EXPECT_NEAR(exporter::RimLength(1, 158, r), std::numbers::pi * 250, 1e-9);
  EXPECT_NEAR(exporter::RimLength(1, 628, r), 2 * std::numbers::pi * r / 628, 1e-9);
  EXPECT_NEAR(exporter::RimLength(10, 10, r), 0, 1e-12);
  EXPECT_NEAR(exporter::RimLength(1, 315, r), std::numbers::pi * r, 1e-9);  // half way: either way
}

// The program's files: the text list's totals line up and name the colours; the CSV carries the
// same budget in its colour and design rows.
TEST(ExportBudgetTest, ListFilesCarryTheBudget) {
  testkit::TempDir dir;
  const auto text = testkit::RunExportProgram(
      dir, "list --demo 1 --diameter 500mm --wrap 10mm --reserve 10% --spool 100m -o w.txt");
  ASSERT_EQ(text.status, 0) << text.stderr_text;
  const std::string list = testkit::ReadFile(dir.File("w.txt"));
  EXPECT_NE(list.find("Design code T-120-120-5-4-68C8: triangles, chord lengths 120 and 120, 5 "
                      "rotations, rotational index 4, colours 6 8 12 8\n"),
            std::string::npos);
  // Both figures: what winding takes, and what to buy with the reserve (on which the spools are
  // counted).
  EXPECT_NE(list.find("To wind it takes 852389.38 mm (852.39 m) of thread; with the 10% reserve, "
                      "buy 937628.32 mm (937.63 m), 11 spools of 100 m\n"),
            std::string::npos);
  EXPECT_NE(list.find("  8      #555555 dark grey         1176    391       1   1568     402705.7 "
                      "    3912.0    15680.0    42229.8     464527.5       5\n"),
            std::string::npos)
      << list.substr(0, 1200);
  EXPECT_NE(
      list.find("     10  pass     1  colour  8 #555555 dark grey        pin  13 -> 133       "
                "282.4  [change thread]  [jump from pin 9: 10.0 along the rim]\n"),
      std::string::npos);
  // Every chord line puts its length in the same columns.
  std::size_t column = std::string::npos;
  for (std::size_t at = list.find("\n      1  pass"); at != std::string::npos;
       at = list.find("\n ", at + 1)) {
    const std::size_t arrow = list.find("->", at);
    const std::size_t point = list.find('.', arrow);
    if (column == std::string::npos) column = point - at;
    ASSERT_EQ(point - at, column) << list.substr(at, 100);
  }

  const auto csv = testkit::RunExportProgram(
      dir,
      "list --demo 1 --diameter 50cm --wrap 1cm --reserve 10 --spool 100m --jumps cut -o w.csv");
  ASSERT_EQ(csv.status, 0) << csv.stderr_text;
  const std::string rows = testkit::ReadFile(dir.File("w.csv"));
  EXPECT_EQ(rows.substr(0, rows.find('\n')),
            "record,step,pass,position,attribute,colour,from_pin,to_pin,length_cm,thread_change,"
            "jump_from_pin,chords,jumps,colour_name,rim_cm,threads,wraps,wraps_cm,reserve_cm,"
            "total_cm,spools,tails_cm");
  // Colour 8 cut at its 391 jumps: 392 threads, 1568 wraps of 1 cm, 10% on 40270.573 + 1568.
  EXPECT_NE(rows.find("\ncolour,,,,8,#555555,,,40270.573,,,1176,391,dark grey,0.000,392,1568,"
                      "1568.000,4183.857,46022.430,5,0.000\n"),
            std::string::npos)
      << rows.substr(rows.find("\ncolour"));
}

}  // namespace
}  // namespace twl
