// twl-export sheet as a maker runs it: the cells asked for, in order, with their codes (in the
// PNG's text entry, the SVG's and PDF's words, the HTML's links to the web edition), the
// columns and the cell size giving the picture's size, and clear errors.
#include <gtest/gtest.h>

#include <algorithm>

#include "export/sheet/contact_sheet.h"
#include "export_test_kit.h"
#include "svg_reading.h"

namespace twl {
namespace {

using testkit::AttributeValues;
using testkit::ExportRun;
using testkit::RootAttribute;
using testkit::RunExportProgram;
using testkit::TempDir;

// The text of a PNG's tEXt entry `keyword`, or "" when it has none.
std::string PngText(const std::string& png, const std::string& keyword) {
  // Starts past the eight-byte PNG signature. A chunk is a four-byte length, a four-byte type, the
  // data and a four-byte CRC, so at least 12 bytes must remain before its length and type can be
  // read.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = 0;
    // The length is big-endian. The cast to unsigned char keeps a byte of 0x80 or more from being
    // sign-extended over the bits already gathered.
    for (std::size_t i = 0; i < 4; ++i)
      length = length << 8 | static_cast<unsigned char>(png[at + i]);
    const std::string type = png.substr(at + 4, 4);
    // substr stops at the end of the file, so a chunk that claims more data than there is gives a
    // shorter string instead of a read past the end.
    const std::string data = png.substr(at + 8, length);
    // The zero byte that ends the keyword is part of the match, so a longer keyword that merely
    // begins with this one is passed over. The first match wins.
    if (type == "tEXt" && data.rfind(keyword + '\0', 0) == 0)
      return data.substr(keyword.size() + 1);
    at += 12 + length;
  }
  return "";
}

// Splits at any run of whitespace, so the tests don't depend on whether codes are parted by spaces
// or line breaks. Empty text gives no words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each cell says what changed to make it, before its code: in the HTML's cells and the SVG's
// words, the design itself first in the default mix.
TEST(ExportSheetTest, EachCellSaysWhatChanged) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "sheet --demo 1 --vary rotations=2..3:0.5 -o r.html").status, 0);
  const std::string html = testkit::ReadFile(dir.File("r.html"));
  for (const char* said : {"<span>rotations 2</span><br><span class=\"facts\">157 pins</span><br>"
                           "<span>T-120-120-2-4-68C8</span>",
                           "<span>rotations 2.5</span><br><span class=\"facts\">157 pins</span><br>"
                           "<span>T-120-120-2.5-4-68C8</span>",
                           "<span>rotations 3</span><br><span class=\"facts\">157 pins</span><br>"
                           "<span>T-120-120-3-4-68C8</span>"}) {
    EXPECT_NE(html.find(said), std::string::npos) << said;
  }
  ASSERT_EQ(RunExportProgram(dir, "sheet --demo 1 -o d.svg").status, 0);
  const std::string svg = testkit::ReadFile(dir.File("d.svg"));
  const std::size_t first = svg.find("fill=\"#AAAAAA\">");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(svg.substr(first + 15, 11), "the design<");
  EXPECT_NE(svg.find(">index 2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">length 1 "), std::string::npos);
}

// An HTML sheet whose cells link to a page beside it that is not there says so, and how to name
// the web edition's address; beside the page, or with an address, nothing is said.
TEST(ExportSheetTest, AnHtmlSheetSaysWhenItsLinksLeadNowhere) {
  TempDir dir;
  EXPECT_EQ(RunExportProgram(dir, "sheet --demo 1 --vary index=1..2 -o s.html").stderr_text,
            "twl-export: s.html: its cells link to index.html beside it, which is not there: "
            "--site names the web edition's address (https://...) for links that work when the "
            "sheet is opened from the disk\n");
  EXPECT_EQ(RunExportProgram(dir,
                             "sheet --demo 1 --vary index=1..2 --site https://x.example/ "
                             "-o s.html")
                .stderr_text,
            "");
  testkit::WriteFile(dir.File("index.html"), "<!DOCTYPE html>");
  EXPECT_EQ(RunExportProgram(dir, "sheet --demo 1 --vary index=1..2 -o s.html").stderr_text, "");
}

// Each cell's facts are the numbers `twl-export list` gives for the cell's code on the same
// circle: the thread to buy (in metres, or yards for inches) and the pins wound round.
TEST(ExportSheetTest, EachCellGivesTheListsThreadAndPins) {
  TempDir dir;
  for (const char* diameter : {"600mm", "20in", ""}) {
    const std::string given = *diameter ? std::string(" --diameter ") + diameter : "";
    const ExportRun sheet = RunExportProgram(
        dir, "sheet --demo 2 --vary index=3..6 --site https://x.example/" + given + " -o s.html");
    ASSERT_EQ(sheet.status, 0) << sheet.stderr_text;
    const std::string html = testkit::ReadFile(dir.File("s.html"));
    const std::vector<std::string> codes = AttributeValues(html, "data-code");
    ASSERT_EQ(codes.size(), 4u);
    std::size_t at = 0;
    for (const std::string& code : codes) {
      at = html.find("<span class=\"facts\">", at);
      ASSERT_NE(at, std::string::npos) << code;
      at += 20;
      const std::string facts = html.substr(at, html.find('<', at) - at);
      // The list's figures: "... buy 303853.34 mm (303.85 m)", "420 of the 628 pins ...".
      const ExportRun list =
          RunExportProgram(dir, "list " + code + " --diameter " + (*diameter ? diameter : "600mm") +
                                    " --format text -o -");
      ASSERT_EQ(list.status, 0) << list.stderr_text;
      const std::string& text = list.stdout_text;
      const std::size_t pins_end = text.find(" of the 628 pins wound round");
      ASSERT_NE(pins_end, std::string::npos);
      const std::size_t pins_start = text.rfind('\n', pins_end) + 1;
      std::string expected = text.substr(pins_start, pins_end - pins_start) + " pins";
      if (*diameter) {
        const std::size_t buy = text.find("buy ");
        ASSERT_NE(buy, std::string::npos);
        const std::size_t open = text.find('(', buy) + 1;
        expected = text.substr(open, text.find(')', open) - open) + ", " + expected;
      }
      EXPECT_EQ(facts, expected) << code << given;
    }
  }
}

// A variation of the default mix whose drawing lights less than 4% of its thumbnail (judged at
// the default cell's size, whatever the cell) is left out: demonstration 2's type 1020, a ring
// of chords two pins long, at every cell size; a sparse but whole drawing stays.
TEST(ExportSheetTest, TheDefaultMixLeavesOutADrawingOfNextToNothing) {
  TempDir dir;
  const struct {
    int demo;
    bool ring_kept;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    for (const char* cell : {"80", "160", "320"}) {
      const ExportRun run =
          RunExportProgram(dir, "sheet --demo " + std::to_string(c.demo) + " --cell " + cell +
                                    " --site https://x.example/ -o s.html");
      ASSERT_EQ(run.status, 0) << run.stderr_text;
      const std::string html = testkit::ReadFile(dir.File("s.html"));
      EXPECT_EQ(html.find("<span>type 1020</span>") != std::string::npos, c.ring_kept)
          << c.demo << " " << cell;
      EXPECT_EQ(AttributeValues(html, "data-code").size(), c.ring_kept ? 48u : 47u)
          << c.demo << " " << cell;
      EXPECT_NE(html.find("<span>index 17</span>"), std::string::npos) << c.demo << " " << cell;
    }
  }
}

TEST(ExportSheetTest, AnIndexRangeGivesItsCellsInOrder) {
  TempDir dir;
  const ExportRun run =
      RunExportProgram(dir, "sheet --demo 1 --vary index=1..12 --columns 4 --cell 80 -o index.png");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string png = testkit::ReadFile(dir.File("index.png"));
  std::vector<std::string> expected;
  for (int index = 1; index <= 12; ++index) {
    expected.push_back("T-120-120-5-" + std::to_string(index) + "-68C8");
  }
  EXPECT_EQ(Words(PngText(png, "Design codes")), expected);
  // 4 columns of 80-pixel drawings and 3 rows of 60-pixel ones, each with what changed
  // ("index 5") and its pins used on lines above its code on two lines of 10.
  using exporter::kSheetGap;
  using exporter::kSheetLineHeight;
  EXPECT_EQ(testkit::PngSize(png),
            std::make_pair(static_cast<std::uint32_t>(kSheetGap + 4 * (80 + kSheetGap)),
                           static_cast<std::uint32_t>(
                               kSheetGap + 3 * (60 + 4 * kSheetLineHeight + 2 * kSheetGap))));
  EXPECT_NE(PngText(png, "Title").find("T-120-120-5-4-68C8"), std::string::npos);
}

TEST(ExportSheetTest, TheColumnsAndTheCellSizeMakeThePicture) {
  TempDir dir;
  const struct {
    const char* args;
    int cells, columns, rows, cell_width, cell_height, label_lines;
  } cases[] = {
      // Each cell's label: what changed and the pins used on lines of their own, then the
      // code's lines.
      {"--vary index=1..12 --columns 12 --cell 160", 12, 12, 1, 160, 120, 3},
      {"--vary index=1..12 --columns 5 --cell 160", 12, 5, 3, 160, 120, 3},
      {"--vary index=1..3 --columns 8", 3, 3, 1, 160, 120, 3},  // no more columns than cells
      {"--vary rotations=5 --cell 48", 1, 1, 1, 48, 36, 5},
      // The thread and the pins ("60.57 m, 157 pins") on one line while they fit, else a line
      // each.
      {"--vary index=1..3 --diameter 600mm", 3, 3, 1, 160, 120, 3},
      {"--vary index=1..3 --diameter 600mm --cell 96", 3, 3, 1, 96, 72, 5},
      {"", 48, 6, 8, 160, 120, 3},  // the design and 47 variations
  };
  for (const auto& c : cases) {
    const ExportRun run =
        RunExportProgram(dir, std::string("sheet --demo 1 ") + c.args + " -o s.png");
    ASSERT_EQ(run.status, 0) << c.args << ": " << run.stderr_text;
    const std::string png = testkit::ReadFile(dir.File("s.png"));
    exporter::SheetLayout layout;
    layout.columns = c.columns;
    layout.rows = c.rows;
    layout.cell_width = c.cell_width;
    layout.cell_height = c.cell_height;
    layout.label_lines = c.label_lines;
    EXPECT_EQ(testkit::PngSize(png), std::make_pair(static_cast<std::uint32_t>(layout.width()),
                                                    static_cast<std::uint32_t>(layout.height())))
        << c.args;
    EXPECT_EQ(Words(PngText(png, "Design codes")).size(), static_cast<std::size_t>(c.cells))
        << c.args;
  }
}

TEST(ExportSheetTest, TheDefaultSheetStartsWithTheDesign) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "sheet T-10-50-100-12-D588 -o s.png").status, 0);
  const std::vector<std::string> codes =
      Words(PngText(testkit::ReadFile(dir.File("s.png")), "Design codes"));
  ASSERT_EQ(codes.size(), 47u);  // its type 1020, a thin ring of 10-pin chords, left out
  EXPECT_EQ(codes.front(), "T-10-50-100-12-D588");
  EXPECT_EQ(codes[1], "T-10-50-100-13-D588");  // the index stepped first
}

TEST(ExportSheetTest, HtmlCellsLinkToTheWebEdition) {
  TempDir dir;
  ASSERT_EQ(
      RunExportProgram(dir, "sheet --demo 2 --vary length1=2..4 --palette 3 -o s.html").status, 0);
  const std::string html = testkit::ReadFile(dir.File("s.html"));
  const std::vector<std::string> codes = {"T-2-313-1-3-46E2958", "T-3-313-1-3-46E2958",
                                          "T-4-313-1-3-46E2958"};
  EXPECT_EQ(AttributeValues(html, "data-code"), codes);
  // Without --site the links go to index.html, and p carries the number given to --palette.
  EXPECT_EQ(AttributeValues(html, "href"),
            (std::vector<std::string>{"index.html#d=T-2-313-1-3-46E2958&amp;p=3",
                                      "index.html#d=T-3-313-1-3-46E2958&amp;p=3",
                                      "index.html#d=T-4-313-1-3-46E2958&amp;p=3"}));
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("repeat(3, 160px)"), std::string::npos);  // three cells, three columns
  EXPECT_NE(html.find("src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);

  // --site replaces index.html in front of the same fragment, and with no --palette p is 1. One
  // cell must give exactly one link.
  ASSERT_EQ(RunExportProgram(dir,
                             "sheet --demo 2 --vary length1=2 --site "
                             "https://example.org/twl/ -o site.html")
                .status,
            0);
  EXPECT_EQ(AttributeValues(testkit::ReadFile(dir.File("site.html")), "href"),
            std::vector<std::string>{"https://example.org/twl/#d=T-2-313-1-3-46E2958&amp;p=1"});
}

TEST(ExportSheetTest, SvgAndPdfCarryTheCodes) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "sheet --demo 4 --vary index=1..3 -o s.svg").status, 0);
  const std::string svg = testkit::ReadFile(dir.File("s.svg"));
  const std::vector<std::string> titles = testkit::ElementTexts(svg, "title");
  const std::vector<std::string> words = testkit::ElementTexts(svg, "text");
  for (const char* code : {"T-240-240-10-1-48E8", "T-240-240-10-2-48E8", "T-240-240-10-3-48E8"}) {
    EXPECT_NE(std::ranges::find(titles, code), titles.end()) << code;
    EXPECT_NE(std::ranges::find(words, code), words.end()) << code;
  }
  EXPECT_EQ(RootAttribute(svg, "width"), "512px");  // 8 + 3 x (160 + 8)
  ASSERT_EQ(RunExportProgram(dir, "sheet --demo 4 --vary index=1..3 -o s.pdf").status, 0);
  const std::string pdf = testkit::ReadFile(dir.File("s.pdf"));
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_EQ(testkit::PdfPageCount(pdf), 1);
}

TEST(ExportSheetTest, WrongSheetsSayWhatIsWrong) {
  TempDir dir;
  const struct {
    const char* args;
    int status;
    const char* message;
  } cases[] = {
      {"sheet O-157-0-5-0-49 --vary index=1..3 -o s.png", 1,
       "twl-export: O-157-0-5-0-49: only a triangle design has a rotational index\n"},
      {"sheet --demo 1 --vary length1=700..720 -o s.png", 1,
       "twl-export: CLASSIC1.T^W: no variation of it draws\n"},
      {"sheet --demo 1 --columns 0 -o s.png", 2,
       "twl-export: columns \"0\" is not a whole number from 1 to 64\n"},
      {"sheet --demo 1 --cell 20 -o s.png", 2,
       "twl-export: cell \"20\" is not a width in pixels from 48 to 1280\n"},
      {"sheet --demo 1 --vary index=a -o s.png", 2,
       "twl-export: --vary \"index=a\": not FROM..TO[:STEP] with numbers, such as 1..12 or "
       "1..5:0.5\n"},
      {"sheet --demo 1 --vary colours=5e18 -o s.png", 2,
       "twl-export: --vary \"colours=5e18\": the colours 5e18 is outside -32768..32767\n"},
      {"sheet --demo 1 -o s.gif", 2, "twl-export: sheet writes png, svg, pdf or html, not gif\n"},
      {"picture --demo 1 --vary index=1..3 -o s.png", 2,
       "twl-export: option --vary does not apply to picture\n"},
  };
  for (const auto& c : cases) {
    const ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    const std::string first_line = run.stderr_text.substr(0, run.stderr_text.find('\n') + 1);
    EXPECT_EQ(first_line, c.message) << c.args;
  }
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

}  // namespace
}  // namespace twl
