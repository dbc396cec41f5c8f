// The winding machine's files as a machine and a maker read them: the G-code's ring moves turned
// back into pins give the winding list's pins, in its order, each the shorter way round, and the
// angle of each pin is the one the pins' CSV places it at; thread changes pause with the colour's
// name; the steps' CSV says the same turns.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "export_test_kit.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);  // the head
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The pin at the guide for an angle of the ring.
int PinAt(double degrees) {
  const double turns = degrees / 360 - std::floor(degrees / 360);
  return static_cast<int>(std::lround(turns * 628)) % 628 + 1;
}

TEST(ExportGcodeTest, TheRingsMovesVisitTheListsPinsTheShorterWay) {
  TempDir dir;
  for (const std::string order : {"", " --by-colour"}) {
    SCOPED_TRACE(order);
    ASSERT_EQ(
        RunExportProgram(dir, "gcode --demo 1 --diameter 500mm" + order + " -o w.gcode").status, 0);
    ASSERT_EQ(RunExportProgram(dir, "gcode --demo 1" + order + " -o w.csv").status, 0);
    ASSERT_EQ(RunExportProgram(dir, "list --demo 1 --diameter 500mm" + order + " -o l.csv").status,
              0);
    ASSERT_EQ(RunExportProgram(dir, "pins --diameter 500mm -o p.csv").status, 0);
    // The pins the list winds round, in order: each chord's start where the thread is not
    // already there (or a new colour's), then its end.
    std::vector<int> wanted;
    int at = 1;
    const std::string list = testkit::ReadFile(dir.File("l.csv"));
    std::istringstream in(list);
    std::string head;
    std::getline(in, head);
    std::vector<std::string> names;
    {
      std::istringstream fields(head);
      std::string name;
      while (std::getline(fields, name, ',')) names.push_back(name);
    }
    const auto column = [&](const char* name) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
      }
      return names.size();
    };
    const std::size_t kind = column("record"), from = column("from_pin"), to = column("to_pin"),
                      change = column("thread_change");
    ASSERT_LT(to, names.size()) << head;
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> cells;
      std::istringstream fields(line);
      std::string cell;
      while (std::getline(fields, cell, ',')) cells.push_back(cell);
      if (cells.size() <= to || (kind < names.size() && cells[kind] != "chord")) continue;
      const int start = std::stoi(cells[from]);
      // A new colour's thread is hooked at its start even where the guide already stands.
      if (wanted.empty() || start != at || cells[change] == "1") wanted.push_back(start);
      at = std::stoi(cells[to]);
      wanted.push_back(at);
    }
    ASSERT_GT(wanted.size(), 2352U);
    // The G-code's moves, turned back into pins, and each move at most half way round.
    const std::string gcode = testkit::ReadFile(dir.File("w.gcode"));
    const std::regex move("G1 A(-?[0-9]+\\.[0-9]+) F3600\\.000");
    std::vector<int> visited;
    double before = 0;
    for (std::sregex_iterator m(gcode.begin(), gcode.end(), move), end; m != end; ++m) {
      const double a = std::stod((*m)[1]);
      EXPECT_LE(std::abs(a - before), 180.0 + 1e-6);
      before = a;
      visited.push_back(PinAt(a));
    }
    EXPECT_EQ(visited, wanted);
    // Every pin at the angle the pins' CSV places it at (pin 1 at the top, clockwise).
    const auto pins = CsvRows(testkit::ReadFile(dir.File("p.csv")));
    const auto steps = CsvRows(testkit::ReadFile(dir.File("w.csv")));
    ASSERT_EQ(steps.size(), wanted.size());
    double turned = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const int pin = std::stoi(steps[i][1]);
      EXPECT_EQ(pin, wanted[i]);
      const double x = std::stod(pins[static_cast<std::size_t>(pin - 1)][1]);
      const double y = std::stod(pins[static_cast<std::size_t>(pin - 1)][2]);
      double clockwise = std::atan2(x, y) * 180 / M_PI;
      if (clockwise < 0) clockwise += 360;
      EXPECT_NEAR(std::stod(steps[i][2]), clockwise, 0.01) << "pin " << pin;
      const double turn = std::stod(steps[i][3]);
      EXPECT_LE(turn, 180.0 + 1e-6);
      turned += steps[i][4] == "clockwise" ? turn : steps[i][4] == "anticlockwise" ? -turn : 0;
      double should = (pin - 1) * 360.0 / 628 - turned;
      should -= 360 * std::round(should / 360);
      EXPECT_NEAR(should, 0, 0.1) << "step row " << i + 1;  // well within half a pin
    }
    // A pause names the colour at the first pin and at every thread change.
    const std::regex pause("M0 \\((thread change: )?tie on colour ([0-9]+) \\(([a-z ]+)\\) at pin");
    const auto pauses = std::distance(std::sregex_iterator(gcode.begin(), gcode.end(), pause),
                                      std::sregex_iterator());
    const int changes = order.empty() ? 783 : 2;
    EXPECT_EQ(pauses, changes + 1);
    EXPECT_NE(gcode.find("(design code T-120-120-5-4-68C8: triangles"), std::string::npos);
    EXPECT_NE(gcode.find("(thread: 821029.38 mm (821.03 m) on a circle of 500 mm)"),
              std::string::npos);
    EXPECT_TRUE(gcode.ends_with("M0 (tie off)\nM2\n"));
  }
}

// The axis, the feed and the hook are the maker's; a hook of more lines follows every move.
TEST(ExportGcodeTest, AxisFeedAndHookAreTheMakers) {
  TempDir dir;
  const testkit::ExportRun run = RunExportProgram(
      dir, "gcode --demo 2 --axis c --feed 90 --hook 'G0 Z2|G4 P0.1|G0 Z0' --format gcode -o -");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_NE(run.stdout_text.find("G1 C0.000 F90.000 (step 1, pin 1)\nG0 Z2\nG4 P0.1\nG0 Z0\n"),
            std::string::npos)
      << run.stdout_text.substr(0, 600);
  EXPECT_EQ(run.stdout_text.find(" A"), std::string::npos);
  EXPECT_EQ(RunExportProgram(dir, "gcode --demo 2 --feed 0 -o x.gcode").status, 1);
  EXPECT_EQ(RunExportProgram(dir, "gcode --demo 2 --axis Q -o x.gcode").status, 2);
}

}  // namespace
}  // namespace twl
