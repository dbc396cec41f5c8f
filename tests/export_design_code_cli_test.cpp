// Designs named the ways a maker names them: a design code in place of a file, a design file
// without its .T^W in any case, and the code the `code` command prints; options that mean
// nothing to a command; the pin positions for machines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <sstream>

#include "export_test_kit.h"

namespace twl {
namespace {

using testkit::ExportRun;
using testkit::RunExportProgram;
using testkit::TempDir;

// Goes round the full circle: design to code, code to picture, and code to the same code again.
TEST(ExportDesignCodeCliTest, CodePrintsWhatEveryCommandTakesBack) {
  TempDir dir;
  // The parts of a code are the kind, the two lengths, the rotations, the rotational index and one
  // hexadecimal digit for each colour. Colours 6, 8, 12, 8 of demonstration 1 become 68C8, as 12
  // is C.
  const struct {
    const char* design;
    const char* code;
  } cases[] = {
      {"--demo 1", "T-120-120-5-4-68C8"},
      {"--demo 2", "T-2-313-1-3-46E2958"},
      {"--demo ROPE1", "T-10-50-100-12-D588"},
      {"--demo 4", "T-240-240-10-2-48E8"},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, std::string("code ") + c.design);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_EQ(run.stdout_text, std::string(c.code) + "\n");
    EXPECT_EQ(run.stderr_text, "");
    // The code draws what the demonstration draws.
    ASSERT_EQ(RunExportProgram(dir, std::string("screen ") + c.design + " -o a.png").status, 0);
    const ExportRun from_code =
        RunExportProgram(dir, std::string("screen ") + c.code + " -o b.png");
    ASSERT_EQ(from_code.status, 0) << from_code.stderr_text;
    EXPECT_EQ(testkit::ReadFile(dir.File("a.png")), testkit::ReadFile(dir.File("b.png"))) << c.code;
    // Given a code, the command prints it unchanged, so a code does not drift when it is passed
    // on.
    EXPECT_EQ(RunExportProgram(dir, std::string("code ") + c.code).stdout_text,
              std::string(c.code) + "\n");
  }
}

TEST(ExportDesignCodeCliTest, AFileIsFoundWithoutItsExtensionInAnyCase) {
  TempDir dir;
  testkit::WriteFile(dir.File("CLASSIC.T^W"), testkit::kClassic1);
  ::mkdir(dir.File("sub").c_str(), 0755);
  testkit::WriteFile(dir.File("sub/MINE.T^W"), testkit::kClassic1);
  // The exact name, the name without its extension, two other spellings in case, and a file in a
  // subfolder, where the search must look in that folder and not in the working directory.
  for (const char* name : {"CLASSIC.T^W", "CLASSIC", "classic", "Classic.t^w", "sub/mine"}) {
    const ExportRun run = RunExportProgram(dir, std::string("code ") + name);
    EXPECT_EQ(run.status, 0) << name << ": " << run.stderr_text;
    EXPECT_EQ(run.stdout_text, "T-120-120-5-4-68C8\n") << name;
  }
  const ExportRun missing = RunExportProgram(dir, "code NOPE");
  EXPECT_EQ(missing.status, 1);
  // When nothing matches, the message gives the name as typed, without an extension added.
  EXPECT_EQ(missing.stderr_text, "twl-export: NOPE: cannot read: No such file or directory\n");
}

TEST(ExportDesignCodeCliTest, WrongCodesAndDesignsWithoutACodeSayWhy) {
  TempDir dir;
  // The text has the shape of a code but names no file, so the message rules out both readings and
  // then points at the digit that is wrong.
  const ExportRun bad = RunExportProgram(dir, "screen T-1-0-5-1-9G -o a.png");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.stderr_text,
            "twl-export: T-1-0-5-1-9G: not a design file, nor a design code: the colour \"G\" in "
            "\"9G\" is not a hexadecimal digit (0-9, A-F)\n");
  EXPECT_FALSE(testkit::FileExists(dir.File("a.png")));
  // The colour count is 17, one more than a code can hold. Six numbers and the 16 below make 22,
  // so the file itself loads and only the request for a code fails.
  std::string seventeen = " 1020 \r\n 10 \r\n 0 \r\n 1 \r\n 0 \r\n 17 \r\n";
  for (int i = 0; i < 16; ++i) seventeen += " 1 \r\n";
  testkit::WriteFile(dir.File("MANY.T^W"), seventeen);
  const ExportRun none = RunExportProgram(dir, "code MANY");
  EXPECT_EQ(none.status, 1);
  // Here the message names the file that was found, MANY.T^W, although the command line said MANY.
  EXPECT_EQ(none.stderr_text,
            "twl-export: MANY.T^W: has no design code: its colour count is not 1..16 or a colour "
            "is not 0..15\n");
}

// Each option is known to the program but has no meaning for the command it is given to. It must
// be refused with status 2, not silently ignored. In the list case --by-color is accepted and only
// --pins is named.
TEST(ExportDesignCodeCliTest, OptionsThatDoNotApplyAreAUsageError) {
  TempDir dir;
  const struct {
    const char* args;
    const char* option;
    const char* command;
  } cases[] = {
      {"picture --demo 1 --by-colour --diameter 100mm -o a.png", "--by-colour", "picture"},
      {"screen --demo 1 --diameter 100mm -o a.png", "--diameter", "screen"},
      {"template --diameter 300mm --dpi 300 -o t.pdf", "--dpi", "template"},
      {"list --demo 1 --diameter 1m --by-color --pins -o a.csv", "--pins", "list"},
      {"spin --demo 1 --wrap 1mm -o a.gif", "--wrap", "spin"},
      {"pins --demo 1 --diameter 1m -o p.csv", "--demo", "pins"},
      {"code --demo 1 -o code.txt", "-o", "code"},
      {"template --diameter 300mm --page A4 -o t.pdf", "--page", "template"},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.stderr_text, std::string("twl-export: option ") + c.option +
                                   " does not apply to " + c.command +
                                   "\nTry 'twl-export --help'.\n");
  }
  // The cases share one folder, so this single look at the end covers them all.
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// The negative value also shows that "-5cm" after --diameter is read as its value and not as
// another option.
TEST(ExportDesignCodeCliTest, ListsAndPinsRefuseACircleOfNoSize) {
  TempDir dir;
  // The first element names std::pair because the type of the list cannot be deduced from bare
  // braces; the others follow it.
  for (const auto& [args, value] : {std::pair{"list --demo 1 --diameter 0 -o a.csv", "0"},
                                    {"list --demo 1 --diameter -5cm -o a.txt", "-5cm"},
                                    {"pins --diameter 0mm -o p.dxf", "0mm"}}) {
    const ExportRun run = RunExportProgram(dir, args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.stderr_text, "twl-export: --diameter " + std::string(value) +
                                   " is out of range: from 1mm to 100m\n")
        << args;
  }
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

TEST(ExportDesignCodeCliTest, HelpNamesEveryPaperAndCommand) {
  TempDir dir;
  const std::string help = RunExportProgram(dir, "--help").stdout_text;
  const std::size_t paper = help.find("--paper PAPER");
  ASSERT_NE(paper, std::string::npos);
  // Only the text from --paper up to --min-spacing is searched, since a name such as A4 may also
  // occur elsewhere in the help. This relies on --min-spacing coming after --paper; otherwise the
  // length wraps round and the rest of the help is taken.
  const std::string paper_text = help.substr(paper, help.find("--min-spacing") - paper);
  for (const char* name : {"A4", "A3", "A2", "A1", "A0", "Letter", "Legal", "Tabloid", "none"}) {
    EXPECT_NE(paper_text.find(name), std::string::npos) << name;
  }
  for (const char* word : {"pins", "code", "--wrap", "--reserve", "--spool", "--jumps"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

// The pins for a machine: 628 rows, every pin at the radius, pin 1 straight up, clockwise.
TEST(ExportDesignCodeCliTest, PinPositionsStandOnTheCircleInCsvAndDxf) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "pins --diameter 500mm -o p.csv").status, 0);
  std::istringstream csv(testkit::ReadFile(dir.File("p.csv")));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "pin,x_mm,y_mm");
  int pin = 0;
  while (std::getline(csv, line)) {
    ++pin;
    int number = 0;
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf", &number, &x, &y), 3) << line;
    // Rows are counted here independently of the number they carry, so a missing, repeated or
    // misplaced pin shows at once.
    EXPECT_EQ(number, pin);
    // The coordinates have three decimals. Rounding shifts each by at most 0.0005, which moves the
    // distance by about 0.0007 at most, within the tolerance.
    EXPECT_NEAR(std::hypot(x, y), 250, 0.001) << line;
    if (pin == 1) {
      EXPECT_EQ(line, "1,0.000,250.000");
    }
    // A quarter of 628 pins is 157, so pin 1 + 157 = 158 stands a quarter turn on.
    if (pin == 158) {
      EXPECT_EQ(line, "158,250.000,0.000");  // a quarter turn clockwise: right
    }
  }
  // Without this count, a file cut short would pass the checks on its rows.
  EXPECT_EQ(pin, 628);

  ASSERT_EQ(RunExportProgram(dir, "pins --diameter 20in -o p.dxf").status, 0);
  const std::string dxf = testkit::ReadFile(dir.File("p.dxf"));
  // In DXF, $INSUNITS 4 means millimetres: the drawing stays metric although the diameter was
  // given in inches.
  EXPECT_NE(dxf.find("$INSUNITS\n70\n4\n"), std::string::npos);
  EXPECT_EQ(dxf.substr(dxf.size() - 6), "0\nEOF\n");
  // Each POINT on layer PINS: its 10 (x) and 20 (y) groups, at the radius of 254 mm.
  std::istringstream groups(dxf);
  std::string code, value;
  int points = 0;
  bool in_point = false;
  double x = 0;
  // DXF text is a sequence of line pairs, a group code and its value. Reading both in each round
  // keeps the two in step.
  while (std::getline(groups, code) && std::getline(groups, value)) {
    // Code 0 starts a new entity, so the flag goes on at a POINT and off at whatever follows it.
    // Coordinates of other entities are thus left out.
    if (code == "0") in_point = value == "POINT";
    if (!in_point) continue;
    if (code == "10") x = std::stod(value);
    // The y group completes a point, so the distance is checked and the point counted here, with
    // the x kept from the group before it.
    if (code == "20") {
      EXPECT_NEAR(std::hypot(x, std::stod(value)), 254, 0.001);
      // The first point is pin 1, which stands straight up, so its y is the whole radius: 20 in
      // are 508 mm, half of that 254.
      if (points == 0) {
        EXPECT_NEAR(std::stod(value), 254, 0.001);
      }
      ++points;
    }
  }
  EXPECT_EQ(points, 628);
}

}  // namespace
}  // namespace twl
