// twl-export's command line as its tables of options, commands and formats make it: every
// message a wrong command line gets, each documented default the same as leaving the option
// out, the formats by name, alias and extension, and the templates the build fills.
#include <gtest/gtest.h>

#include <sstream>

#include "export/command/option_docs.h"
#include "export/command/option_parsing.h"
#include "export/options/export_formats.h"
#include "export/options/export_options.h"
#include "export/options/option_table.h"
#include "export/options/template_options.h"
#include "export_test_kit.h"

namespace twl {
namespace {

using testkit::ExportRun;
using testkit::RunExportProgram;
using testkit::TempDir;

// Each case pairs a command line with the message alone; the loop adds the program's name in front
// and the line pointing to --help behind. To cover a new way of going wrong, add a row with just
// the middle part.
TEST(ExportOptionTableTest, EachWrongCommandLineSaysWhatIsWrong) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"",
       "no command given (screen, picture, spin, template, list, player, sheet, pins, gcode or "
       "code)"},
      {"--demo 1",
       "no command given (screen, picture, spin, template, list, player, sheet, pins, gcode or "
       "code)"},
      {"bogus",
       "unknown command \"bogus\" (screen, picture, spin, template, list, player, sheet, pins, "
       "gcode or "
       "code)"},
      {"screen --bogus=1", "unknown option --bogus"},
      {"screen -ox.png", "unknown option -ox.png"},
      {"screen --demo", "option --demo needs a value"},
      {"screen --demo 1 -o", "option -o needs a value"},
      {"screen --demo 5 -o a.png",
       "there is no demonstration \"5\" (1-4, CLASSIC1, ROTATE7, ROPE1, CLASSIC2)"},
      {"screen --demo 1 --palette=4 -o a.png", "palette \"4\" is not 1, 2 or 3"},
      {"screen --demo 1 --aspect 16:9 -o a.png", "aspect \"16:9\" is not 4:3 or screen"},
      {"picture --demo 1 --thread x -o a.png",
       "thread width \"x\" is not a length such as 500mm, 50cm, 1.2m or 20in"},
      {"template --diameter 1m --min-spacing 1ft -o t.pdf",
       "spacing \"1ft\" is not a length such as 500mm, 50cm, 1.2m or 20in"},
      {"picture --demo 1 --page B5 -o a.pdf",
       "paper \"B5\" is none of A4, A3, A2, A1, A0, Letter, Legal, Tabloid"},
      {"picture --demo 1 --page none -o a.pdf",
       "paper \"none\" is none of A4, A3, A2, A1, A0, Letter, Legal, Tabloid"},
      {"picture --demo 1 --background red -o a.pdf", "background \"red\" is not black or white"},
      {"picture --demo 1 --dpi inf -o a.png", "resolution \"inf\" is not a number"},
      {"spin --demo 1 --delay 4.5 -o a.gif", "delay \"4.5\" is not a whole number of delay units"},
      {"list --demo 1 --diameter 1m --reserve ten -o a.csv", "reserve \"ten\" is not a percentage"},
      // A value out of range waits for the rest of the line: a wrong line is told first.
      {"screen --demo 1 --dpi 0 -o a.png", "option --dpi does not apply to screen"},
      {"picture --demo 1 --dpi 0 -o a.jpeg", "picture writes png, svg or pdf, not jpeg"},
      {"picture --demo 1 -o -",
       "give --format for standard output: picture writes png, svg or pdf"},
      {"list --demo 1 --diameter 1m --jumps over -o a.csv", "jumps \"over\" is not rim or cut"},
      {"screen --demo 1 --by-color -o a.png", "option --by-color does not apply to screen"},
      {"screen --demo 1 --landscape=yes -o a.png", "option --landscape does not apply to screen"},
      {"code --demo 1 --format png", "option --format does not apply to code"},
      {"screen D.T^W E.T^W -o a.png", "one design only: \"E.T^W\" is one too many"},
      {"pins --diameter 1m D.T^W -o a.csv", "one design only: \"D.T^W\" is one too many"},
      {"screen D.T^W --demo 1 -o a.png", "give a design file or --demo, not both"},
      {"code", "no design given (a design file, or --demo N)"},
      {"screen --demo 1", "no output file given (-o FILE)"},
      {"screen --demo 1 -o dir.x/out",
       "cannot tell the format of \"dir.x/out\": screen writes png (name the file so, or give "
       "--format)"},
      {"list --demo 1 --diameter 1m -o out.",
       "cannot tell the format of \"out.\": list writes csv or text (.txt) (name the file so, or "
       "give --format)"},
      {"picture --demo 1 -o a.JPEG", "picture writes png, svg or pdf, not jpeg"},
      {"picture --demo 1 -o a.TXT", "picture writes png, svg or pdf, not text"},
      {"player --demo 1 --format csv -o a.html", "player writes html, not csv"},
      {"template --diameter 1m --format Bogus -o t.pdf", "template writes svg or pdf, not bogus"},
      {"pins --diameter 1m -o p.png", "pins writes csv, dxf or svg, not png"},
      {"template -o t.pdf", "give the diameter of the pin circle (--diameter 500mm, 50cm or 20in)"},
  };
  // One directory serves the whole table. The exports run in it, so a relative output name from a
  // case would land here and show up in the single check after the loop.
  TempDir dir;
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    // Status 2 marks a line that is wrong in itself. The next test expects 1 for a well-formed
    // line whose value lies outside its range.
    EXPECT_EQ(run.status, 2) << c.args;
    // The whole of standard error is compared, not searched, so a second message or a missing help
    // hint fails the case as well.
    EXPECT_EQ(run.stderr_text,
              "twl-export: " + std::string(c.message) + "\nTry 'twl-export --help'.\n")
        << c.args;
    EXPECT_EQ(run.stdout_text, "") << c.args;
  }
  // The listing includes names that start with a dot, so a temporary file left behind would fail
  // this too, not just a finished output.
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// Every value outside its option's range: status 1 and one line that gives the range, nothing
// written. The cases from the field: values that were taken though the outputs could not use
// them, or that printed overflowed numbers.
TEST(ExportOptionTableTest, ValuesOutOfRangeAreRefusedWithTheirRange) {
  // A null message marks a command line that must succeed; a text is the range message without the
  // program's name.
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"picture --demo 1 --dpi 0.5 -o a.png", "--dpi 0.5 is out of range: from 1 to 10000"},
      {"picture --demo 1 --dpi 1e-9 -o a.png", "--dpi 1e-9 is out of range: from 1 to 10000"},
      {"picture --demo 1 --dpi=10001 -o a.png", "--dpi 10001 is out of range: from 1 to 10000"},
      {"list --demo 1 --diameter 1m --wrap 1e30 -o a.csv",
       "--wrap 1e30 is out of range: from 0 to 1m"},
      {"list --demo 1 --diameter 1m --wrap=-1 -o a.csv", "--wrap -1 is out of range: from 0 to 1m"},
      {"template --diameter 1e-9 -o t.pdf", "--diameter 1e-9 is out of range: from 1mm to 100m"},
      {"picture --demo 1 --diameter 100001m -o a.svg",
       "--diameter 100001m is out of range: from 1mm to 100m"},
      {"pins --diameter 4000in -o p.csv", "--diameter 4000in is out of range: from 1mm to 100m"},
      {"template --diameter 1m --min-spacing -1 -o t.pdf",
       "--min-spacing -1 is out of range: from 0.1mm to 100mm"},
      {"picture --demo 1 --diameter 1m --margin 1e30 -o a.png",
       "--margin 1e30 is out of range: from 0 to 1m"},
      {"picture --demo 1 --diameter 1m --thread 1m -o a.png",
       "--thread 1m is out of range: from 0.01mm to 10mm"},
      {"picture --demo 1 --diameter 1m --thread 0 -o a.png",
       "--thread 0 is out of range: from 0.01mm to 10mm"},
      {"spin --demo 1 --delay 4 -o a.gif", "--delay 4 is out of range: from 5 to 32767"},
      {"spin --demo 1 --delay 32768 -o a.gif", "--delay 32768 is out of range: from 5 to 32767"},
      {"list --demo 1 --diameter 1m --spool 0 -o a.csv",
       "--spool 0 is out of range: from 1m to 100000m"},
      {"list --demo 1 --diameter 1m --reserve 1001% -o a.csv",
       "--reserve 1001% is out of range: from 0 to 1000"},
      {"player --demo 1 --reserve -1 -o a.html", "--reserve -1 is out of range: from 0 to 1000"},
      {"list --demo 1 --diameter 1m --jumps cut --tail 2m -o a.csv",
       "--tail 2m is out of range: from 0 to 1m"},
      {"code --demo 1", nullptr},  // no numbers: nothing to refuse
  };
  TempDir dir;
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    // This must come before the comparisons below: building a std::string from a null pointer is
    // undefined, and a successful run may print to standard output. Such a case must still write
    // no file, or the check after the loop fails.
    if (c.message == nullptr) {
      EXPECT_EQ(run.status, 0) << c.args;
      continue;
    }
    EXPECT_EQ(run.status, 1) << c.args;
    // Only the one line is expected here, without the "Try 'twl-export --help'" that follows a
    // wrong command line.
    EXPECT_EQ(run.stderr_text, "twl-export: " + std::string(c.message) + "\n") << c.args;
    EXPECT_EQ(run.stdout_text, "") << c.args;
  }
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// What the parsed options hold, all of them.
std::string Described(const exporter::ExportOptions& o) {
  // Flattens the options into one string, so that two sets can be compared at once and a failure
  // prints both. A field added to ExportOptions has to be added here too, or the test of the
  // defaults cannot see it differ.
  std::ostringstream text;
  text << static_cast<int>(o.kind) << " " << o.design_path << " " << o.demonstration.value_or(0)
       << " " << o.output << " " << static_cast<int>(o.format) << " " << o.palette << " "
       << o.four_by_three << " " << (o.diameter ? o.diameter->mm : -1) << " "
       << (o.page ? o.page->name : "-") << " " << o.paper_none << " " << o.landscape << " "
       << o.margin_mm << " " << o.dpi << " " << o.thread_width_mm << " " << o.white_background
       << " " << o.show_pins << " " << o.delay_units << " " << exporter::NeededSpacingMm(o) << " "
       << o.all_pages << " " << static_cast<int>(o.order) << " " << o.budget.wrap_mm << " "
       << o.budget.reserve_percent << " " << static_cast<int>(o.budget.jumps) << " "
       << (o.budget.spool ? o.budget.spool->mm : -1) << " " << o.budget.tail_mm;
  return text.str();
}

// The options of a command line that works, for `command`, with `extra` after it, written to
// the command's first format, or to `format` when given (the pins' drawing options need a
// drawing).
std::optional<exporter::ExportOptions> Parsed(const exporter::CommandEntry& command,
                                              std::vector<std::string> extra,
                                              std::string_view format = {}) {
  // Builds the shortest line the command accepts from its table entry, then adds the extra words.
  // For pins with format "dxf" and no extras that is: pins --diameter 500mm -o out.dxf.
  std::vector<std::string> args{std::string(command.name)};
  // A demonstration is given only where the table says a design is always used; a command such as
  // pins refuses a design.
  if (command.design == exporter::DesignUse::kAlways) args.insert(args.end(), {"--demo", "1"});
  if (command.needs_diameter) args.insert(args.end(), {"--diameter", "500mm"});
  // A command with no formats gets no -o. The check also keeps begin() below from being read on an
  // empty list.
  if (command.writes.size() > 0) {
    // The format is chosen through the extension of the output name, so --format stays free for
    // the caller to pass in the extra words.
    args.insert(
        args.end(),
        {"-o",
         "out." + std::string(format.empty()
                                  ? exporter::FormatOf(command.writes.begin()->format).extension
                                  : format)});
  }
  // The extras come last, so an option under test may repeat one set above: with --diameter=1mm
  // the line holds --diameter twice, and the parser has to accept that.
  args.insert(args.end(), extra.begin(), extra.end());
  exporter::CommandLine line = exporter::ParseExportOptions(args);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
  // stand in a function that returns one. The failure is recorded with the parser's message, and
  // the caller gets an empty optional.
  EXPECT_TRUE(line.options) << line.options.message();
  if (!line.options) return std::nullopt;
  return *line.options;
}

TEST(ExportOptionTableTest, EachDefaultIsWhatLeavingTheOptionOutGives) {
  // Counts the options that have a default, so that the test cannot pass by skipping its whole
  // loop.
  int defaults = 0;
  for (const exporter::OptionEntry& option : exporter::ExportOptionTable()) {
    if (option.default_value.empty()) continue;
    ++defaults;
    for (const exporter::CommandEntry& command : exporter::ExportCommands()) {
      // The comparison is made for each command that takes the option, since the same option is
      // parsed there beside different other words.
      if (!exporter::TakesOption(command, option.name)) continue;
      const auto left_out = Parsed(command, {});
      const auto given =
          Parsed(command, {std::string(option.name) + "=" + std::string(option.default_value)});
      // Stops here if either line was refused, because the next check dereferences both.
      ASSERT_TRUE(left_out && given) << option.name << " " << command.name;
      EXPECT_EQ(Described(*given), Described(*left_out)) << option.name << " " << command.name;
      // Its text in --help or the manual names the default.
      EXPECT_TRUE(exporter::OptionHelp(option).find(option.default_value) != std::string::npos ||
                  option.manual.find(option.default_value) != std::string_view::npos)
          << option.name;
    }
  }
  // A floor, not the exact number: new defaults need no change here, but a table that lost most of
  // its defaults would fail.
  EXPECT_GE(defaults, 10);
}

// Every option of a length or a number has its range; both ends are taken, its default lies in
// it, and --help and the manual page show it.
TEST(ExportOptionTableTest, EveryNumberHasARangeWithItsEndsTaken) {
  for (const exporter::OptionEntry& option : exporter::ExportOptionTable()) {
    const bool numeric =
        option.kind == exporter::ValueKind::kLength || option.kind == exporter::ValueKind::kNumber;
    const exporter::ValueRange* range = exporter::RangeOf(option);
    // The comparison works both ways: a length or number without a range fails, and so does a
    // range on an option of another kind.
    ASSERT_EQ(range != nullptr, numeric) << option.name;
    if (!range) continue;
    const std::string words = exporter::RangeInWords(*range);
    EXPECT_NE(exporter::OptionHelp(option).find(words), std::string::npos) << option.name;
    // The manual is searched for the words without their first character, so only the rest has to
    // match exactly. The words must not be empty, as substr(1) would then throw.
    EXPECT_NE(exporter::ManualOptionList().find(words.substr(1)), std::string::npos) << option.name;
    // The ends are written as a user would type them and belong to the range. For --delay, 5 and
    // 32767 must be taken here, while the test above has 4 and 32768 refused.
    std::vector<std::string> values{std::string(range->low), std::string(range->high)};
    if (!option.default_value.empty()) values.emplace_back(option.default_value);
    for (const exporter::CommandEntry& command : exporter::ExportCommands()) {
      if (!exporter::TakesOption(command, option.name)) continue;
      // These two options apply to a drawing, so their line writes out.dxf; for the others the
      // empty string keeps the command's first format.
      const bool draws = option.name == "--hole-diameter" || option.name == "--board-diameter";
      for (const std::string& value : values) {
        // Only acceptance by the parser is tested; no export runs and the parsed value is not
        // compared. If a value is refused, Parsed has already reported the parser's reason.
        EXPECT_TRUE(Parsed(command, {std::string(option.name) + "=" + value}, draws ? "dxf" : ""))
            << option.name << " " << value << " " << command.name;
      }
    }
  }
}

TEST(ExportOptionTableTest, FormatsByNameAliasAndExtension) {
  using exporter::ExportFormat;
  // An empty optional means the word names no format. Capitals do not matter ("TXT" finds text),
  // but the whole word must match: "pn" is too short for png and "pngx" too long.
  const struct {
    const char* word;
    std::optional<ExportFormat> format;
  } words[] = {
      {"png", ExportFormat::kPng},  {"PDF", ExportFormat::kPdf},  {"text", ExportFormat::kText},
      {"TXT", ExportFormat::kText}, {"htm", ExportFormat::kHtml}, {"Html", ExportFormat::kHtml},
      {"dxf", ExportFormat::kDxf},  {"jpeg", std::nullopt},       {"", std::nullopt},
      {"pn", std::nullopt},         {"pngx", std::nullopt}};
  for (const auto& w : words) {
    EXPECT_EQ(exporter::FindFormat(w.word), w.format) << w.word;
  }
  // The extension is what follows the last dot of the file name itself: "a.b.csv" gives "csv",
  // while the dot in "dir.x/out" belongs to the directory and gives nothing. Its case is kept,
  // "PNG" for "a.PNG"; folding case is left to FindFormat.
  const struct {
    const char* name;
    const char* extension;
  } names[] = {{"a.PNG", "PNG"}, {"a.b.csv", "csv"}, {"dir.x/out", ""},
               {"out.", ""},     {"out", ""},        {".hidden", "hidden"}};
  for (const auto& n : names) EXPECT_EQ(exporter::ExtensionOf(n.name), n.extension) << n.name;
}

// The build fails rather than install a completion or a manual page with a hole in it.
TEST(ExportOptionTableTest, TemplatesWithoutTheirMarkersAreRefused) {
  const std::string all = "@COMMANDS@ @PROGRAM_OPTIONS@\n@VALUES@\n@COMMAND_OPTIONS@\n@NO_DESIGN@";
  // Shell text with an @ that is no marker, as in "${COMP_WORDS[@]}" or a@b, has to pass through
  // unchanged.
  const auto filled = exporter::FillCompletion(all + " \"${COMP_WORDS[@]}\" a@b");
  ASSERT_TRUE(filled) << filled.message();
  EXPECT_EQ(filled->find("@COMMANDS@"), std::string::npos);
  EXPECT_NE(filled->find("\"${COMP_WORDS[@]}\" a@b"), std::string::npos);
  std::string commands;
  // The expected list is built from the command table, so a new command needs no change here. The
  // space after the last name is the one that stands before --help.
  for (const exporter::CommandEntry& command : exporter::ExportCommands()) {
    commands += std::string(command.name) + " ";
  }
  EXPECT_NE(filled->find(commands + "--help --version"), std::string::npos);
  // Three markers are absent from this template, but the message names just one,
  // @PROGRAM_OPTIONS@.
  EXPECT_EQ(exporter::FillCompletion("@COMMANDS@ @VALUES@").message(),
            "the template lacks @PROGRAM_OPTIONS@");
  // With every needed marker present, one more of the same shape is still an error, so a misspelt
  // marker cannot end up in the installed file.
  EXPECT_EQ(exporter::FillCompletion(all + " @OPTION@").message(),
            "the template holds an unknown @OPTION@");

  // The page is made in two halves so that each can be left out below. The marker lines come from
  // the exporter's own constants, so rewording them does not break the test.
  const std::string commands_page =
      ".SH COMMANDS\n" + std::string(exporter::kManualCommandsLine) + "\n";
  const std::string options =
      ".SH OPTIONS\n" + std::string(exporter::kManualOptionsLine) + "\n.PP\n";
  const auto manual = exporter::FillManual(commands_page + options);
  ASSERT_TRUE(manual) << manual.message();
  // rfind with position 0 can match only at the start, so this asks whether the page begins with
  // the heading and the first command's entry.
  EXPECT_EQ(manual->rfind(".SH COMMANDS\n.TP\n.B screen\n", 0), 0u);
  // In the manual's markup .BI alternates bold and italic: -o is bold, file italic, and \fR sets
  // the comma between the two spellings in roman before \fP goes back. Hyphens are written \- so
  // that they print as minus signs.
  EXPECT_NE(manual->find(".SH OPTIONS\n.TP\n.BI \\-o \" file\" \"\\fR, \\fP\" \\-\\-output"),
            std::string::npos);
  // The marker lines must be gone, not just followed by the generated text.
  EXPECT_EQ(manual->find(exporter::kManualOptionsLine), std::string::npos);
  EXPECT_EQ(manual->find(exporter::kManualCommandsLine), std::string::npos);
  // Each command's own options follow its text, as the table has them.
  EXPECT_NE(manual->find("Options:\n.BR \\-\\-diameter \" (needed), \" \\-\\-by\\-colour"),
            std::string::npos);
  // Each marker line is required by itself: first the page lacks the one for the commands, then it
  // has the OPTIONS heading without its marker line.
  EXPECT_FALSE(exporter::FillManual(options));
  EXPECT_FALSE(exporter::FillManual(commands_page + ".SH OPTIONS\n.PP\n"));
}

}  // namespace
}  // namespace twl
