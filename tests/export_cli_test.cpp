// twl-export as a command: --help and --version, designs from files at any path and from the
// demonstrations, and bad input: one clear error line naming the file, a non-zero status, and
// nothing half-written under the output name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <thread>
#include <vector>

#include "core/screens.h"
#include "design_in_process.h"
#include "export/command/export_commands.h"
#include "export/design/design_source.h"
#include "export_test_kit.h"
#include "model/demo_table.h"

namespace twl {
namespace {

using testkit::ExportRun;
using testkit::RunExportProgram;
using testkit::TempDir;

// Counts newline characters, so a last line without one is not counted.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ExportCliTest, HelpAndVersion) {
  TempDir dir;
  const ExportRun help = RunExportProgram(dir, "--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with this prefix.
  EXPECT_EQ(help.stdout_text.rfind("Usage: twl-export COMMAND", 0), 0u);
  for (const exporter::CommandEntry& command : exporter::ExportCommands()) {
    // The line break and two spaces before the name and the space after it tie the match to an
    // entry of the command list; a name that merely occurs inside a sentence or a longer word does
    // not pass.
    EXPECT_NE(help.stdout_text.find("\n  " + std::string(command.name) + " "), std::string::npos)
        << command.name;
  }
  for (const char* word : {"--diameter", "--demo"}) {
    EXPECT_NE(help.stdout_text.find(word), std::string::npos) << word;
  }
  const ExportRun version = RunExportProgram(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.stdout_text.rfind("twl-export ", 0), 0u);
  EXPECT_EQ(version.stderr_text, "");
}

// A design file anywhere, by any name, draws as the demonstration it holds.
TEST(ExportCliTest, DesignFileAtAnyPathIsTheSameAsItsDemonstration) {
  TempDir dir;
  // The name has a space and an ending other than .T^W, so neither may matter to loading; the
  // quotes in the command below keep it one argument.
  testkit::WriteFile(dir.File("my classic.design"), testkit::kClassic1);
  ASSERT_EQ(RunExportProgram(dir, "screen --demo CLASSIC1 -o demo.png").status, 0);
  const ExportRun run =
      RunExportProgram(dir, "screen '" + dir.File("my classic.design") + "' -o file.png");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  // The two pictures are compared byte for byte, so the PNG output has to be the same from run to
  // run and must not carry the name of its source.
  EXPECT_EQ(testkit::ReadFile(dir.File("file.png")), testkit::ReadFile(dir.File("demo.png")));
}

TEST(ExportCliTest, DemonstrationsAreTheMenus) {
  // The four demonstrations as their menu is documented, against the designer's state after its
  // menu key and the export's design of the same number.
  const struct {
    const char* file_name;
    int length1, length2;
    float rotations;
    int index;
    // In drawing order; the length of the list is also the expected ColorCount.
    std::vector<int> colors;
  } demos[] = {
      {"CLASSIC1.T^W", 120, 120, 5, 4, {6, 8, 12, 8}},
      {"ROTATE7.T^W", 2, 313, 1, 3, {4, 6, 14, 2, 9, 5, 8}},
      {"ROPE1.T^W", 10, 50, 100, 12, {13, 5, 8, 8}},
      {"CLASSIC2.T^W", 240, 240, 10, 2, {4, 8, 14, 8}},
  };
  for (int number = 1; number <= 4; ++number) {
    const auto& demo = demos[number - 1];
    // A new designer for each number, so no setting of the previous demonstration can carry over
    // and hide one that the menu fails to set.
    testkit::DesignerInProcess designer;
    RunDemoDesign(designer.program(), number);
    const exporter::LoadedDesign exported = exporter::LoadDemonstration(number);
    EXPECT_EQ(designer.program().DataFileName, demo.file_name);
    EXPECT_EQ(exported.name, demo.file_name);
    EXPECT_EQ(exported.winding.mode(), DesignKind::kTriangle);
    // Both objects are viewed through their common base, so one set of checks serves the designer
    // and the export; the casts give the braced list a single element type.
    for (const DesignState* d : {static_cast<const DesignState*>(&designer.program()),
                                 static_cast<const DesignState*>(&exported.winding)}) {
      EXPECT_EQ(d->DesignType, DesignKind::kTriangle);
      EXPECT_EQ(d->LineLength1, demo.length1);
      EXPECT_EQ(d->LineLength2, demo.length2);
      // Exact comparison of floats works here because the expected rotations are small whole
      // numbers, which a float holds exactly.
      EXPECT_EQ(d->Rotations, demo.rotations);
      EXPECT_EQ(d->RotationIndex, demo.index);
      // Colours start at element 1 of ColorList, and element 0 is skipped. With ColorCount 4 the
      // range covers elements 1 to 4, so a wrong count fails the comparison as well as a wrong
      // colour.
      EXPECT_EQ(
          std::vector<int>(d->ColorList.begin() + 1, d->ColorList.begin() + 1 + d->ColorCount),
          demo.colors)
          << demo.file_name;
    }
  }
  const struct {
    const char* name;
    // Lookup ignores case and takes a number, "demo" with a number, or the name with or without
    // its ending; the beginning of a name, such as ROPE, is not enough.
    int number;  // 0: none
  } names[] = {{"1", 1},           {"demo3", 3}, {"ROPE1", 3}, {"rope1.t^w", 3}, {"Classic2", 4},
               {"ROTATE7.T^W", 2}, {"5", 0},     {"ROPE", 0},  {"", 0}};
  for (const auto& n : names) {
    // Demonstrations are numbered from 1, which leaves 0 free to stand for a lookup that found
    // nothing.
    EXPECT_EQ(exporter::FindDemonstration(n.name).value_or(0), n.number) << n.name;
  }
}

// A triangle design without a first chord draws demonstration 1 in the designer, and here.
TEST(ExportCliTest, TriangleWithoutChordDrawsDemonstration1AndSaysSo) {
  TempDir dir;
  std::string file = " 1010 \r\n";
  // With the type in front, 21 zeros make the 22 numbers a design file must hold, so the file
  // loads and only its zero chord length is out of the ordinary.
  for (int i = 0; i < 21; ++i) file += " 0 \r\n";
  testkit::WriteFile(dir.File("EMPTY.T^W"), file);
  const ExportRun list = RunExportProgram(dir, "list EMPTY.T^W --diameter 1000mm -o w.csv");
  ASSERT_EQ(list.status, 0) << list.stderr_text;
  // In this message "chord length 1" names the first of the two lengths, whose value here is 0.
  // The export still succeeds, so this is a notice on standard error and not a failure.
  EXPECT_EQ(list.stderr_text,
            "twl-export: EMPTY.T^W: chord length 1 is below 1, so TWL draws demonstration 1 "
            "(CLASSIC1.T^W) instead; so does this export\n");
  // The third chord closes the first triangle of demonstration 1: two chords of 120 lead from pin
  // 1 to pin 241 (1 + 120 + 120), and the next triangle starts at pin 5 (1 + the rotational index
  // 4). Colour 6 is the first in that demonstration's list.
  EXPECT_NE(testkit::ReadFile(dir.File("w.csv")).find("\nchord,3,1,1,6,#AA5500,241,5,"),
            std::string::npos);
}

// One failing command line with its exact outcome. The struct holds plain pointers, so the strings
// behind them must outlive the table of cases.
struct BadCase {
  const char* what;
  const char* file;  // written to the design file D.T^W first, when not null
  const char* args;
  // 2 when the command line itself is wrong, which also adds the "Try" line to the message; 1 when
  // the command is understood but its input, size or output fails.
  int status;
  const char* message;  // the whole of standard error
};

TEST(ExportCliTest, BadInputGivesOneErrorLineAndLeavesNothingBehind) {
  std::string short_file;
  // 21 numbers, one fewer than a design needs.
  for (int i = 0; i < 21; ++i) short_file += " 1 \r\n";
  // The sixth number is the count of colours, here 0.
  const std::string no_colors = " 1010 \r\n 120 \r\n 120 \r\n 5 \r\n 4 \r\n 0 \r\n";
  // One line of chord length 1 over 60 rotations: each number fits by itself, but the pass count
  // worked out from them does not.
  const std::string overflow = " 1020 \r\n 1 \r\n 0 \r\n 60 \r\n 0 \r\n 1 \r\n 6 \r\n";
  // A chord length of 5000 loads as a number but leads far beyond the 628 pins once the design is
  // drawn.
  const std::string far_pin = " 1020 \r\n 5000 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n 6 \r\n";
  const std::string huge = " 1020 \r\n 99999 \r\n";
  const std::string odd_type = " 1040 \r\n 10 \r\n";
  std::string tail;
  // Zeros that bring the unfinished files up to at least 22 numbers (6 + 16 for the one without
  // colours), so that they fail for their own reason and not for being short.
  for (int i = 0; i < 16; ++i) tail += " 0 \r\n";
  // The joined texts are kept in named variables because the cases store only their c_str()
  // pointers; a temporary would be gone before the loop reads it.
  const std::string no_colors_file = no_colors + tail;
  const std::string overflow_file = overflow + tail;
  const std::string far_pin_file = far_pin + tail;
  std::string huge_file = huge;
  std::string odd_file = odd_type;
  // Two numbers and 20 zeros make exactly 22 in both files.
  for (int i = 0; i < 20; ++i) huge_file += " 0 \r\n", odd_file += " 0 \r\n";
  // The messages are compared whole, so any change of wording in the program has to be made here
  // too. Two of the figures follow from a 10 mm margin on each side: A4 is 210 mm wide, which
  // leaves 190 mm for the circle, and a 2 m circle needs 2020 mm, which at 600 dpi is 2020 / 25.4
  // x 600 = 47716.5, rounded up to 47717 pixels.
  const BadCase cases[] = {
      {"missing file", nullptr, "screen NOPE.T^W -o out.png", 1,
       "twl-export: NOPE.T^W: cannot read: No such file or directory\n"},
      {"a folder", nullptr, "screen . -o out.png", 1,
       "twl-export: .: cannot read: Is a directory\n"},
      {"file too short", short_file.c_str(), "screen D.T^W -o out.png", 1,
       "twl-export: D.T^W: not a design TWL can load: error 62 (input past end: the file ends "
       "before its 22nd number)\n"},
      {"number too large", huge_file.c_str(), "screen D.T^W -o out.png", 1,
       "twl-export: D.T^W: not a design TWL can load: error 6 (overflow: a number does not fit "
       "a whole number of the design (for the pass count: reduce the number of rotations))\n"},
      {"unknown type", odd_file.c_str(), "screen D.T^W -o out.png", 1,
       "twl-export: D.T^W: design type 1040 is none of 1010 (triangles), 1020 (one line) and "
       "1030 (two lines); TWL ends with \"ERROR ERROR...\" on it\n"},
      {"no colours", no_colors_file.c_str(), "picture D.T^W --diameter 200mm -o out.pdf", 1,
       "twl-export: D.T^W: the design does not draw: error 11 (division by zero: no colours, or "
       "a rotational index of 0)\n"},
      {"too many passes", overflow_file.c_str(), "spin D.T^W -o out.gif", 1,
       "twl-export: D.T^W: the design does not draw: error 6 (overflow: a number does not fit a "
       "whole number of the design (for the pass count: reduce the number of rotations))\n"},
      {"pin off the table", far_pin_file.c_str(), "list D.T^W --diameter 200mm -o out.csv", 1,
       "twl-export: D.T^W: the design does not draw: error 9 (subscript out of range: a pin or "
       "colour position outside the tables)\n"},
      {"zero size", nullptr, "picture --demo 1 --diameter 0mm -o out.png", 1,
       "twl-export: --diameter 0mm is out of range: from 1mm to 100m\n"},
      {"chords all of length 0", nullptr, "list W-628-628-1-1-1 --diameter 1m -o out.csv", 1,
       "twl-export: W-628-628-1-1-1: every one of its 628 chords runs from a pin to itself "
       "(length 0): there is nothing to draw or wind\n"},
      {"not a length", nullptr, "picture --demo 1 --diameter 2ft -o out.png", 2,
       "twl-export: diameter \"2ft\" is not a length such as 500mm, 50cm, 1.2m or 20in\nTry "
       "'twl-export --help'.\n"},
      {"too big for A4", nullptr, "picture --demo 1 --page A4 --diameter 250mm -o out.pdf", 1,
       "twl-export: a circle of 250 mm does not fit A4 inside the margin (at most 190 mm)\n"},
      {"PNG too many pixels", nullptr, "picture --demo 1 --diameter 2m --dpi 600 -o out.png", 1,
       "twl-export: a PNG of 47717 x 47717 pixels is too large (at most 32767 pixels a side and "
       "2 GB); lower --dpi or use SVG or PDF\n"},
      {"unwritable folder", nullptr, "screen --demo 1 -o no/such/folder/out.png", 1,
       "twl-export: no/such/folder/out.png: cannot write: No such file or directory\n"},
      {"output is a folder", nullptr, "list --demo 1 --diameter 200mm --format csv -o sub", 1,
       "twl-export: sub: cannot write: Is a directory\n"},
      {"wrong format", nullptr, "spin --demo 1 -o out.png", 2,
       "twl-export: spin writes gif, not png\nTry 'twl-export --help'.\n"},
      {"no design", nullptr, "screen -o out.png", 2,
       "twl-export: no design given (a design file, or --demo N)\nTry 'twl-export --help'.\n"},
  };
  for (const BadCase& c : cases) {
    // A new folder for each case keeps the design file of one from being found by the next.
    TempDir dir;
    ::mkdir(dir.File("sub").c_str(), 0755);
    if (c.file) testkit::WriteFile(dir.File("D.T^W"), c.file);
    // Taken after the inputs are in place, so a difference later can come only from the export.
    const auto before = testkit::FilesIn(dir);
    const ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.stderr_text, c.message) << c.what;
    // Two lines at most: the error itself and, for a wrong command line, the "Try" line.
    EXPECT_LE(Lines(run.stderr_text), 2) << c.what;
    EXPECT_EQ(run.stdout_text, "") << c.what;
    EXPECT_EQ(testkit::FilesIn(dir), before) << c.what;  // no output, no temporary file
  }
}

// A failing export leaves a file already under the output name as it was.
TEST(ExportCliTest, FailedExportKeepsTheOldOutput) {
  TempDir dir;
  testkit::WriteFile(dir.File("out.png"), "old picture");
  // A design type with nothing after it, so the export fails while loading.
  testkit::WriteFile(dir.File("BAD.T^W"), " 1010 \r\n");
  const ExportRun run = RunExportProgram(dir, "screen BAD.T^W -o out.png");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(testkit::ReadFile(dir.File("out.png")), "old picture");
  EXPECT_EQ(testkit::FilesIn(dir), (std::vector<std::string>{"BAD.T^W", "out.png"}));
}

TEST(ExportCliTest, ADeviceIsWrittenToAndALinksTargetReplaced) {
  TempDir dir;
  // A character device of our own making (the null device's numbers), where root may make one.
  const bool device = ::mknod(dir.File("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  // Making a device usually needs root, so without that right this part is skipped and the rest of
  // the test still runs.
  if (device) {
    // The name has no ending to tell the format from, so --format gives it.
    const ExportRun run = RunExportProgram(dir, "screen --demo 1 --format png -o null");
    EXPECT_EQ(run.status, 0) << run.stderr_text;
    struct stat info {};
    // lstat looks at the name itself; had the export moved a finished file over it, this would
    // find a regular file.
    ASSERT_EQ(::lstat(dir.File("null").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device was replaced by a file";
  }
  // A FIFO with a reader takes the picture as it comes.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::string piped;
  // Opening a FIFO to write waits until someone opens it to read, so the reader needs its own
  // thread, started before the export.
  std::thread reader([&] { piped = testkit::ReadFile(dir.File("fifo")); });
  const ExportRun to_fifo = RunExportProgram(dir, "screen --demo 1 --format png -o fifo");
  // Joined before anything is checked: only then is `piped` complete and free to read from this
  // thread.
  reader.join();
  EXPECT_EQ(to_fifo.status, 0) << to_fifo.stderr_text;
  // A PNG file starts with one byte that is not text, followed by the letters PNG.
  EXPECT_EQ(piped.substr(1, 3), "PNG");
  // A link to a file in another folder: the file is replaced, keeping its permissions, and
  // the link stays.
  ::mkdir(dir.File("pictures").c_str(), 0755);
  testkit::WriteFile(dir.File("pictures/real.png"), "old picture");
  ::chmod(dir.File("pictures/real.png").c_str(), 0640);
  // A relative target is resolved from the folder that holds the link, so this one leads to the
  // file made above.
  ASSERT_EQ(::symlink("pictures/real.png", dir.File("link.png").c_str()), 0);
  const ExportRun to_link = RunExportProgram(dir, "screen --demo 1 -o link.png");
  EXPECT_EQ(to_link.status, 0) << to_link.stderr_text;
  struct stat info {};
  // lstat describes the link and not its target; the stat further down follows the link's target
  // by name to check the file's permissions.
  ASSERT_EQ(::lstat(dir.File("link.png").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(testkit::ReadFile(dir.File("pictures/real.png")).substr(1, 3), "PNG");
  ASSERT_EQ(::stat(dir.File("pictures/real.png").c_str(), &info), 0);
  // The mask drops the file type bits. 0640 differs from what a new file gets under the common
  // mask 022, which is 0644, so a replacement made with default permissions would show.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The device counts as one more entry where it could be made.
  EXPECT_EQ(testkit::FilesIn(dir).size(), device ? 4u : 3u);  // nothing left beside them
}

TEST(ExportCliTest, AFifoGivenAsTheDesignIsRefusedAtOnce) {
  TempDir dir;
  // Nothing ever writes to this FIFO, so an ordinary open for reading would wait without end; the
  // program has to look at the kind of file first.
  ASSERT_EQ(::mkfifo(dir.File("D.T^W").c_str(), 0600), 0);
  const ExportRun run = RunExportProgram(dir, "screen D.T^W -o out.png");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.stderr_text, "twl-export: D.T^W: not a design file: not a regular file\n");
}

TEST(ExportCliTest, NewOutputHasTheUsualPermissions) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "screen --demo 2 -o out.png").status, 0);
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("out.png").c_str(), &info), 0);
  // The mask can be read only by setting a new one, so it is set to 0 for a moment and put back at
  // once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A new file is expected to get 0666 less the bits of the mask: with 022 that is 0644. A
  // temporary file's private 0600 carried over to the output would fail here.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

}  // namespace
}  // namespace twl
