// The files for machines as a maker checks them against the winding list: `--used-pins` gives
// exactly the pins the list's chords end at (pins, template), the list's per-pin rows count
// those ends, and the options of the drawings are refused where they mean nothing. The DXF's
// and SVG's layers are read back by a DXF reader in tests/export_machine_layers_test.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "export_test_kit.h"
#include "svg_reading.h"

namespace twl {
namespace {

using testkit::CsvRows;
using testkit::ExportRun;
using testkit::ReadFile;
using testkit::RunExportProgram;
using testkit::TempDir;

// The thread ends at each pin, counted from the chord rows of `list --demo N`'s CSV: one at the
// pin a chord starts from, one at the pin it goes to.
std::map<int, int> ChordEndsOfTheList(const TempDir& dir, int demo) {
  const ExportRun run = RunExportProgram(
      dir, "list --demo " + std::to_string(demo) + " --diameter 500mm -o ends.csv");
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  const auto rows = CsvRows(ReadFile(dir.File("ends.csv")));
  EXPECT_EQ(rows.at(0).at(6), "from_pin");
  EXPECT_EQ(rows.at(0).at(7), "to_pin");
  std::map<int, int> ends;
  for (const auto& row : rows) {
    if (row[0] != "chord") continue;
    ++ends[std::stoi(row[6])];
    ++ends[std::stoi(row[7])];
  }
  return ends;
}

std::vector<int> PinsOf(const std::map<int, int>& ends) {
  std::vector<int> pins;
  for (const auto& [pin, count] : ends) pins.push_back(pin);
  return pins;
}

// The most sub-paths of one path of an SVG: the template draws every nail's cross as one path
// of two strokes a pin.
int MostSubPathsInAPath(const std::string& svg) {
  int most = 0;
  for (const std::string& d : testkit::PathData(svg))
    most = std::max(most, testkit::DrawingSubPaths(d));
  return most;
}

TEST(ExportMachinePinsTest, UsedPinsAreThePinsTheListsChordsEndAt) {
  TempDir dir;
  const struct {
    int demo;
    std::size_t used;
  } demos[] = {{1, 157}, {2, 420}, {3, 314}, {4, 314}};
  for (const auto& d : demos) {
    const std::vector<int> expected = PinsOf(ChordEndsOfTheList(dir, d.demo));
    EXPECT_EQ(expected.size(), d.used) << "demonstration " << d.demo;
    const std::string demo = " --demo " + std::to_string(d.demo);

    const ExportRun pins =
        RunExportProgram(dir, "pins --used-pins" + demo + " --diameter 500mm -o used.csv");
    ASSERT_EQ(pins.status, 0) << pins.stderr_text;
    const auto rows = CsvRows(ReadFile(dir.File("used.csv")));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"pin", "x_mm", "y_mm"}));
    std::vector<int> given;
    for (std::size_t i = 1; i < rows.size(); ++i) given.push_back(std::stoi(rows[i][0]));
    EXPECT_EQ(given, expected) << "demonstration " << d.demo;

    const ExportRun drawn = RunExportProgram(
        dir, "template --used-pins" + demo + " --diameter 1000mm --paper none -o used.svg");
    ASSERT_EQ(drawn.status, 0) << drawn.stderr_text;
    EXPECT_EQ(MostSubPathsInAPath(ReadFile(dir.File("used.svg"))), 2 * static_cast<int>(d.used))
        << "demonstration " << d.demo;
  }
  // Without --used-pins every nail is marked; a design code names the same design as --demo 1.
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 1000mm --paper none -o all.svg").status, 0);
  EXPECT_EQ(MostSubPathsInAPath(ReadFile(dir.File("all.svg"))), 2 * 628);
  ASSERT_EQ(RunExportProgram(dir, "pins --used-pins T-120-120-5-4-68C8 --diameter 20in -o code.csv")
                .status,
            0);
  EXPECT_EQ(CsvRows(ReadFile(dir.File("code.csv"))).size(), 1u + 157u);
}

// The list's "pin" rows, after every other row, hold the ends the chord rows give each pin.
TEST(ExportMachinePinsTest, ListCountsTheThreadEndsAtEachPin) {
  TempDir dir;
  const std::map<int, int> ends = ChordEndsOfTheList(dir, 3);
  const auto rows = CsvRows(ReadFile(dir.File("ends.csv")));
  std::map<int, int> listed;
  bool design_seen = false;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 22u);
    if (row[0] == "design") design_seen = true;
    if (row[0] != "pin") continue;
    EXPECT_TRUE(design_seen) << "a pin row before the design row";
    listed[std::stoi(row[6])] = std::stoi(row[11]);
  }
  EXPECT_EQ(listed, ends);
  int most = 0;
  for (const auto& [pin, count] : ends) most = std::max(most, count);
  EXPECT_EQ(most, 136);

  ASSERT_EQ(RunExportProgram(dir, "list --demo 3 --diameter 500mm -o ends.txt").status, 0);
  const std::string text = ReadFile(dir.File("ends.txt"));
  EXPECT_NE(text.find("\n314 of the 628 pins wound round; the most thread ends at one pin: 136 "
                      "(pins 61, 73, "),
            std::string::npos);
  EXPECT_NE(text.find("\nThread ends at each pin wound round"), std::string::npos);
  EXPECT_NE(text.find("\npin  61:  136  pin  63:   66  pin  65:  132"), std::string::npos);
  EXPECT_EQ(ends.at(61), 136);
}

TEST(ExportMachinePinsTest, DrawingOptionsAreRefusedWhereTheyMeanNothing) {
  TempDir dir;
  const struct {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"pins --used-pins --diameter 500mm -o p.csv", 2,
       "no design given (a design file, or --demo N)\nTry 'twl-export --help'."},
      {"template --demo 1 --diameter 300mm -o t.pdf", 2,
       "option --demo does not apply to template\nTry 'twl-export --help'."},
      {"pins --diameter 500mm --numbers -o p.csv", 2,
       "option --numbers draws on a DXF or SVG, not on the pins' CSV\nTry 'twl-export --help'."},
      {"pins --diameter 500mm --hole-diameter=2mm -o p.csv", 2,
       "option --hole-diameter draws on a DXF or SVG, not on the pins' CSV\n"
       "Try 'twl-export --help'."},
      {"list --demo 1 --diameter 1m --board-diameter 2m -o a.csv", 2,
       "option --board-diameter does not apply to list\nTry 'twl-export --help'."},
      {"template --diameter 1m --hole-diameter 2mm -o t.pdf", 2,
       "option --hole-diameter does not apply to template\nTry 'twl-export --help'."},
      {"pins --diameter 500mm --hole-diameter 0 -o p.dxf", 1,
       "--hole-diameter 0 is out of range: from 0.01mm to 100mm"},
      {"pins --diameter 500mm --hole-diameter 11cm -o p.dxf", 1,
       "--hole-diameter 11cm is out of range: from 0.01mm to 100mm"},
      {"pins --diameter 500mm --board-diameter -1m -o p.svg", 1,
       "--board-diameter -1m is out of range: from 1mm to 100m"},
      {"pins --diameter 500mm --board-diameter 500mm -o p.dxf", 1,
       "a board of 500 mm does not hold the pins: it must be larger than 500 mm (the pin circle)"},
      {"pins --diameter 50cm --hole-diameter 2mm --board-diameter 50.1cm -o p.svg", 1,
       "a board of 50.1 cm does not hold the pins: it must be larger than 50.2 cm (the pin circle "
       "and its holes)"},
      {"pins --used-pins --demo 9 --diameter 500mm -o p.dxf", 2,
       "there is no demonstration \"9\" (1-4, CLASSIC1, ROTATE7, ROPE1, CLASSIC2)\n"
       "Try 'twl-export --help'."},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.stderr_text, "twl-export: " + std::string(c.message) + "\n") << c.args;
  }
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// Holes or nails that meet their neighbours among the pins given make a board that cannot be
// built: refused with the smallest diameter that works, or with --force drawn with a warning.
// Only the pins a design winds round count when only those are given.
TEST(ExportMachinePinsTest, HolesAndNailsThatMeetAreRefusedUnlessForced) {
  TempDir dir;
  const struct {
    const char* args;
    int status;
    const char* message;  // "" for none
  } cases[] = {
      {"pins --diameter 500mm --hole-diameter 3mm -o p.dxf", 1,
       "the board cannot be built: holes of 3 mm touch or overlap: neighbouring pins stand 2.5 mm "
       "apart; the smallest diameter that works is 600 mm (--force writes it all the same)"},
      {"pins --diameter 500mm --hole-diameter 3mm --nail-diameter 2.6mm -o p.dxf", 1,
       "the board cannot be built: holes of 3 mm touch or overlap: neighbouring pins stand 2.5 mm "
       "apart, and nails of 2.6 mm touch or overlap: neighbouring pins stand 2.5 mm apart; the "
       "smallest diameter that works is 600 mm (--force writes it all the same)"},
      {"pins --diameter 20in --nail-diameter 3mm -o p.csv", 1,
       "the board cannot be built: nails of 3 mm touch or overlap: neighbouring pins stand 2.54 "
       "mm apart; the smallest diameter that works is 23.7 in (--force writes it all the same)"},
      {"pins --diameter 500mm --hole-diameter 2mm -o p.dxf", 0, ""},
      // Demonstration 1 winds round every fourth pin: 6 mm apart on 300 mm.
      {"pins --used-pins --demo 1 --diameter 300mm --hole-diameter 5.9mm -o p.dxf", 0, ""},
      {"pins --used-pins --demo 1 --diameter 300mm --hole-diameter 6.1mm -o p.dxf", 1,
       "the board cannot be built: holes of 6.1 mm touch or overlap: the pins used stand 6 mm "
       "apart; the smallest diameter that works is 305 mm (--force writes it all the same)"},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.stderr_text, *c.message ? "twl-export: " + std::string(c.message) + "\n" : "")
        << c.args;
    EXPECT_EQ(testkit::FilesIn(dir).size(), c.status == 0 ? 1U : 0U) << c.args;
    for (const std::string& name : testkit::FilesIn(dir)) std::filesystem::remove(dir.File(name));
  }
  const ExportRun forced =
      RunExportProgram(dir, "pins --diameter 500mm --hole-diameter 3mm --force -o p.dxf");
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(forced.stderr_text,
            "twl-export: warning: the board cannot be built: holes of 3 mm touch or overlap: "
            "neighbouring pins stand 2.5 mm apart; the smallest diameter that works is 600 mm\n");
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{"p.dxf"});
}

}  // namespace
}  // namespace twl
