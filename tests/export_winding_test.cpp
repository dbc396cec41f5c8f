// The winding list: chords in winding order with their true lengths, the thread per colour and
// in all, the thread changes and the jumps, as CSV and as text.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "core/palettes.h"
#include "export/design/design_source.h"
#include "export/design/true_circle.h"
#include "export/design/walked_chords.h"
#include "export/winding/winding_list.h"
#include "export_test_kit.h"

namespace twl {
namespace {

using exporter::ColorValues;
using exporter::Length;
using exporter::LengthUnit;
using testkit::TempDir;

std::vector<exporter::WalkedChord> DemoChords(int number) {
  return *exporter::WalkAllChords(exporter::LoadDemonstration(number).winding);
}

using testkit::CsvRows;

TEST(ExportWindingTest, ChordLengthsAreTheTrueCircles) {
  const struct {
    int from, to;
    double length_mm;  // on a circle of 1000 mm
  } cases[] = {
      {1, 315, 1000},                                           // straight across
      {1, 158, 1000 * std::sin(std::numbers::pi / 4)},          // a quarter turn
      {1, 2, 1000 * std::sin(std::numbers::pi / 628)},          // neighbours
      {628, 1, 1000 * std::sin(std::numbers::pi * 627 / 628)},  // the same pins, the long way
      {5, 5, 0},
      {0, 629, 1000 * std::sin(std::numbers::pi * 627 / 628)},  // pins 628 and 1
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(exporter::ChordLength(c.from, c.to, 500), c.length_mm, 1e-9)
        << c.from << "-" << c.to;
  }
}

TEST(ExportWindingTest, TotalsAreTheSumsOfTheChords) {
  for (const auto order : {exporter::WindingOrder::kWalk, exporter::WindingOrder::kByColor}) {
    const auto chords = DemoChords(1);
    const exporter::WindingList list = exporter::BuildWindingList(
        chords, testkit::WrittenPaletteColors(1), Length{500, LengthUnit::kMillimetre}, order);
    ASSERT_EQ(list.steps.size(), 2352u);
    std::map<int, double> per_color;
    double total = 0;
    for (const auto& step : list.steps) {
      EXPECT_DOUBLE_EQ(step.length_mm, exporter::ChordLength(step.from_pin, step.to_pin, 250));
      per_color[step.attribute] += step.length_mm;
      total += step.length_mm;
    }
    EXPECT_NEAR(list.length_mm, total, 1e-6);
    ASSERT_EQ(list.colors.size(), 3u);  // 6, 8, 12: attribute 8 is one thread at two positions
    for (const auto& color : list.colors) {
      EXPECT_NEAR(color.length_mm, per_color[color.attribute], 1e-6);
    }
    EXPECT_EQ(list.colors[1].attribute, 8);
    EXPECT_EQ(list.colors[1].chords, 1176);
  }
}

TEST(ExportWindingTest, ThreadChangesAndJumpsFollowTheOrder) {
  const auto chords = DemoChords(1);
  const Length diameter{500, LengthUnit::kMillimetre};
  const auto walk = exporter::BuildWindingList(chords, testkit::WrittenPaletteColors(1), diameter,
                                               exporter::WindingOrder::kWalk);
  // Each pass changes colour four times (6 8 12 8, then 6 again), less the very first.
  EXPECT_EQ(walk.thread_changes, 196 * 4 - 1);
  // The first triangle 1 -> 121 -> 241 -> 5, the second in attribute 8 from 5, no jump yet.
  EXPECT_EQ(walk.steps[0].from_pin, 1);
  EXPECT_EQ(walk.steps[2].to_pin, 5);
  EXPECT_FALSE(walk.steps[3].jump_from_pin);
  EXPECT_TRUE(walk.steps[3].thread_change);
  // Attribute 8's second triangle starts at 13, where its first ended at 9: a jump.
  EXPECT_EQ(walk.steps[9].attribute, 8);
  EXPECT_EQ(walk.steps[9].from_pin, 13);
  ASSERT_TRUE(walk.steps[9].jump_from_pin);
  EXPECT_EQ(*walk.steps[9].jump_from_pin, 9);

  const auto by_color = exporter::BuildWindingList(chords, testkit::WrittenPaletteColors(1),
                                                   diameter, exporter::WindingOrder::kByColor);
  EXPECT_EQ(by_color.thread_changes, 2);
  EXPECT_EQ(by_color.jumps, walk.jumps);
  EXPECT_EQ(by_color.steps[588].attribute, 8);
  EXPECT_TRUE(by_color.steps[588].thread_change);

  // A one-line design of one colour winds one unbroken thread: no change, no jump.
  WindingDesign square;
  square.SetMode(DesignKind::kOneLine);
  square.LineLength1 = 157;
  square.Rotations = 1;
  square.ColorCount = 1;
  square.ColorList[1] = 6;
  const auto list =
      exporter::BuildWindingList(*exporter::WalkAllChords(square), testkit::WrittenPaletteColors(1),
                                 diameter, exporter::WindingOrder::kWalk);
  EXPECT_EQ(list.steps.size(), 628u);
  EXPECT_EQ(list.thread_changes, 0);
  EXPECT_EQ(list.jumps, 0);
  EXPECT_NEAR(list.length_mm, 628 * 500 * std::sin(std::numbers::pi / 4), 1e-6);
}

// The CSV of the program: its chord rows add up to its colour rows and its design row.
TEST(ExportWindingTest, CsvTotalsMatchItsChords) {
  TempDir dir;
  const testkit::ExportRun run =
      testkit::RunExportProgram(dir, "list --demo 2 --diameter 50cm -o w.csv");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const auto rows = CsvRows(testkit::ReadFile(dir.File("w.csv")));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0][8], "length_cm");
  std::map<std::string, double> per_color;
  std::map<std::string, int> chords_of;
  double total = 0;
  int chords = 0;
  int changes = 0;
  bool summed = false;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 22u);
    if (row[0] == "chord") {
      per_color[row[4]] += std::stod(row[8]);
      ++chords_of[row[4]];
      total += std::stod(row[8]);
      ++chords;
      changes += row[9] == "1";
    } else if (row[0] == "colour") {
      EXPECT_NEAR(std::stod(row[8]), per_color[row[4]], 0.001 * chords_of[row[4]]);
      EXPECT_EQ(std::stoi(row[11]), chords_of[row[4]]);
    } else if (row[0] == "design") {
      EXPECT_NEAR(std::stod(row[8]), total, 0.001 * chords);
      EXPECT_EQ(std::stoi(row[9]), changes);
      EXPECT_EQ(std::stoi(row[11]), chords);
      summed = true;
    }
  }
  EXPECT_TRUE(summed);
  EXPECT_EQ(chords, 30 * 7 * 3);  // 30 passes of 7 triangles
  EXPECT_EQ(per_color.size(), 7u);
}

TEST(ExportWindingTest, TextListSaysTheTotalsInTheDiametersUnit) {
  TempDir dir;
  const testkit::ExportRun run =
      testkit::RunExportProgram(dir, "list --demo 1 --diameter 20in -o w.txt");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string text = testkit::ReadFile(dir.File("w.txt"));
  EXPECT_EQ(text.rfind("Winding list of CLASSIC1.T^W\n628 pins on a circle of 20 in", 0), 0u)
      << text.substr(0, 200);
  EXPECT_NE(text.find("2352 chords"), std::string::npos);
  EXPECT_NE(text.find("783 thread changes"), std::string::npos);
  EXPECT_NE(text.find("yd)"), std::string::npos);
  EXPECT_NE(text.find("pin   1 -> 121"), std::string::npos);
}

}  // namespace
}  // namespace twl
