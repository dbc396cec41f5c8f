// The pin template as a printer and a maker see it, with poppler's own tools: the pages rendered
// to pixels keep every mark 6 mm inside the sheet's edge, each page's label is its page in the
// PDF, the centre's page is always there, glue strips repeat the neighbour's edge, and a new SVG
// template removes the pages an earlier one to the same name left, or fails when one stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "export/template/pin_template.h"
#include "export_test_kit.h"
#include "machine_tools.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

constexpr int kDpi = 100;

struct GreyPage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  double px_per_mm() const { return kDpi / 25.4; }
};

// Every page of the PDF `name` in `dir`, rendered in grey at kDpi by pdftoppm.
std::vector<GreyPage> RenderPages(const TempDir& dir, const std::string& name) {
  const std::string prefix = dir.File("render-" + name);
  const std::string command =
      "pdftoppm -r " + std::to_string(kDpi) + " -gray '" + dir.File(name) + "' '" + prefix + "'";
  std::vector<GreyPage> pages;
  if (std::system(command.c_str()) != 0) return pages;
  const std::string base = "render-" + name + "-";
  for (const std::string& file : testkit::FilesIn(dir)) {
    if (file.rfind(base, 0) != 0) continue;
    const std::string bytes = testkit::ReadFile(dir.File(file));
    std::istringstream header(bytes);
    std::string magic;
    int max = 0;
    GreyPage page;
    header >> magic >> page.width >> page.height >> max;
    if (magic != "P5" || max != 255) continue;
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;  // one blank after 255
    page.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    if (page.pixels.size() !=
        static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height)) {
      continue;
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

// The text of each page of the PDF `name` in `dir`, by pdftotext.
std::vector<std::string> PageTexts(const TempDir& dir, const std::string& name) {
  const std::string text_file = dir.File(name + ".txt");
  const std::string command = "pdftotext '" + dir.File(name) + "' '" + text_file + "'";
  std::vector<std::string> pages;
  if (std::system(command.c_str()) != 0) return pages;
  const std::string text = testkit::ReadFile(text_file);
  std::size_t from = 0;
  for (std::size_t feed = text.find('\f'); feed != std::string::npos;
       feed = text.find('\f', from)) {
    pages.push_back(text.substr(from, feed - from));
    from = feed + 1;
  }
  return pages;
}

bool HavePoppler() {
  for (const char* tool : {"pdftoppm", "pdftotext"}) {
    if (const std::optional<std::string> why = testkit::MissingTool(tool, "poppler-utils")) {
      if (testkit::MustRunAnyway(*why)) ADD_FAILURE() << *why;
      return false;
    }
  }
  return true;
}

TEST(ExportTemplatePrintTest, NoInkWithinSixMillimetresOfAnyEdge) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const char* const cases[] = {
      "--diameter 150mm",                             // one A4 sheet
      "--diameter 120mm --paper none",                // one sheet of its own size
      "--diameter 300mm",                             // tiled, a warning on every page
      "--diameter 500mm --paper Letter --all-pages",  // the centre's page, the warning
      "--diameter 1000mm --paper A4 --overlap 2cm",   // glue strips, pages left out
      "--diameter 700mm --paper A3 --overlap 50mm",   // the widest strips
  };
  for (const char* options : cases) {
    TempDir dir;
    const testkit::ExportRun run =
        RunExportProgram(dir, std::string("template ") + options + " -o t.pdf");
    ASSERT_EQ(run.status, 0) << options << "\n" << run.stderr_text;
    const std::vector<GreyPage> pages = RenderPages(dir, "t.pdf");
    ASSERT_EQ(static_cast<int>(pages.size()),
              testkit::PdfPageCount(testkit::ReadFile(dir.File("t.pdf"))))
        << options;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const GreyPage& page = pages[p];
      const int edge = static_cast<int>(6 * page.px_per_mm());  // whole pixels within 6 mm
      int ink = 0;
      int inked_edge = 0;
      std::string first;
      for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
          if (page.at(x, y) == 255) continue;
          ++ink;
          const bool near_edge =
              x < edge || y < edge || x >= page.width - edge || y >= page.height - edge;
          if (near_edge && inked_edge++ == 0) {
            first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
          }
        }
      }
      EXPECT_GT(ink, 1000) << options << ": page " << p + 1 << " is blank";
      EXPECT_EQ(inked_edge, 0) << options << ": page " << p + 1 << " of " << pages.size()
                               << " has ink within 6 mm of its edge, first at " << first;
    }
  }
}

// Each sheet says "page k of N", k among the printed sheets after the map, as the SVG set names
// its files (NAME-kk.svg, drawn with the same numbering); its neighbours are named by the pages
// that say they stand there; the map's words count the pages as they are, one or many.
TEST(ExportTemplatePrintTest, PageLabelsAreAlikeInPdfAndSvgAndNameTheRightNeighbours) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const struct {
    const char* options;
    int sheets;
    const char* map_says;
  } cases[] = {
      {"--diameter 1000mm", 21,
       "21 pages of a grid of 5 rows and 7 columns, numbered 1 to 21; the 14 pages without pins "
       "are left out (--all-pages prints them)"},
      {"--diameter 1000mm --all-pages", 35,
       "35 pages of a grid of 5 rows and 7 columns, numbered 1 to 35\n"},
      {"--diameter 500mm", 9, "9 pages of a grid of 3 rows and 3 columns, numbered 1 to 9\n"},
      {"--diameter 20in", 11, "the one page without pins is left out (--all-pages prints it)"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const testkit::ExportRun run =
        RunExportProgram(dir, std::string("template ") + c.options + " -o t.pdf");
    ASSERT_EQ(run.status, 0) << c.options << "\n" << run.stderr_text;
    const std::vector<std::string> texts = PageTexts(dir, "t.pdf");
    ASSERT_EQ(static_cast<int>(texts.size()), 1 + c.sheets) << c.options;
    const std::string of = " of " + std::to_string(c.sheets);
    EXPECT_NE(texts[0].find("map of the sheets\n"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(c.map_says), std::string::npos) << texts[0];
    // The SVG set names its sheets by the same numbers: s-01.svg .. s-NN.svg, one a sheet.
    ASSERT_EQ(RunExportProgram(dir, std::string("template ") + c.options + " -o s.svg").status, 0);
    EXPECT_FALSE(testkit::FileExists(dir.File("s-" + std::to_string(c.sheets + 1) + ".svg")));
    // Where each page stands, and what it says of its neighbours.
    std::map<std::pair<int, int>, int> page_at;
    std::vector<std::pair<int, int>> place(texts.size());
    const std::regex label("page ([0-9]+) of ([0-9]+) \\(row ([0-9]+), column ([0-9]+)\\)");
    for (std::size_t k = 1; k < texts.size(); ++k) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(texts[k], m, label)) << c.options << " page " << k + 1;
      EXPECT_EQ(std::stoi(m[1]), static_cast<int>(k)) << c.options;
      EXPECT_EQ(std::stoi(m[2]), c.sheets) << c.options;
      place[k] = {std::stoi(m[3]), std::stoi(m[4])};
      page_at[place[k]] = static_cast<int>(k);
      char name[16];
      std::snprintf(name, sizeof name, "s-%02d.svg", static_cast<int>(k));
      EXPECT_TRUE(testkit::FileExists(dir.File(name))) << c.options << " " << name;
    }
    const struct {
      const char* word;
      int rows, columns;
    } sides[] = {{"above", -1, 0}, {"below", 1, 0}, {"left", 0, -1}, {"right", 0, 1}};
    int named = 0;
    for (std::size_t k = 1; k < texts.size(); ++k) {
      for (const auto& side : sides) {
        const std::regex said(std::string(side.word) + ": (page ([0-9]+)|none)");
        std::smatch m;
        if (!std::regex_search(texts[k], m, said)) continue;
        const std::pair<int, int> there{place[k].first + side.rows, place[k].second + side.columns};
        const auto found = page_at.find(there);
        if (m[1] == "none") {
          EXPECT_EQ(found, page_at.end()) << c.options << " page " << k + 1 << " " << side.word;
        } else {
          ++named;
          ASSERT_NE(found, page_at.end()) << c.options << " page " << k << " " << side.word;
          EXPECT_EQ(std::stoi(m[2]), found->second)
              << c.options << " page " << k + 1 << " " << side.word;
        }
      }
    }
    EXPECT_GT(named, c.sheets) << c.options;  // most pages name two neighbours or more
  }
}

// The words of each page of a PDF as poppler reads them, each with its box, and the page's
// size, in millimetres.
struct PdfWord {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};
struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};
std::vector<PdfPage> PageWords(const TempDir& dir, const std::string& name) {
  const std::string html = dir.File(name + ".html");
  std::vector<PdfPage> pages;
  if (std::system(("pdftotext -bbox '" + dir.File(name) + "' '" + html + "'").c_str()) != 0) {
    return pages;
  }
  const std::string text = testkit::ReadFile(html);
  const std::regex item(
      "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" "
      "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  const double mm = 25.4 / 72;
  for (std::sregex_iterator at(text.begin(), text.end(), item), end; at != end; ++at) {
    const std::smatch& m = *at;
    if (m[1].matched) {
      pages.push_back({std::stod(m[1]) * mm, std::stod(m[2]) * mm, {}});
    } else if (!pages.empty()) {
      pages.back().words.push_back({m[7].str(), std::stod(m[3]) * mm, std::stod(m[4]) * mm,
                                    std::stod(m[5]) * mm, std::stod(m[6]) * mm});
    }
  }
  return pages;
}

// The title at the centre ("TWL pin template: 628 pins") stands whole on one sheet, at least
// 20 mm inside the seams of its part (the cut line's 14 mm margin, and the glue strip's edge),
// where the tiler used to lay the centre on a cut: 600 mm on A3, and on A4 with glue strips.
TEST(ExportTemplatePrintTest, TheCentresTitleStandsWholeOnOneSheetClearOfTheCuts) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const struct {
    const char* options;
    double overlap_mm;
  } cases[] = {{"--diameter 600mm --paper A3", 0},
               {"--diameter 600mm --overlap 2cm", 20},
               {"--diameter 300mm", 0},
               {"--diameter 1000mm", 0}};
  constexpr double kMarginMm = 14;
  for (const auto& c : cases) {
    TempDir dir;
    ASSERT_EQ(RunExportProgram(dir, std::string("template ") + c.options + " -o t.pdf").status, 0);
    const std::vector<PdfPage> pages = PageWords(dir, "t.pdf");
    ASSERT_GT(pages.size(), 2U) << c.options;
    int holding = 0;
    for (std::size_t p = 1; p < pages.size(); ++p) {
      const std::vector<PdfWord>& words = pages[p].words;
      for (std::size_t i = 3; i + 1 < words.size(); ++i) {
        if (words[i - 1].text != "template:" || words[i].text != "628" ||
            words[i + 1].text != "pins") {
          continue;
        }
        ++holding;
        const double right = pages[p].width - kMarginMm - c.overlap_mm - 20;
        const double bottom = pages[p].height - kMarginMm - c.overlap_mm - 20;
        for (std::size_t k = i - 3; k <= i + 1; ++k) {
          const PdfWord& w = words[k];
          const std::string where = std::string(c.options) + " page " + std::to_string(p + 1);
          EXPECT_GE(w.left, kMarginMm + 20) << where << " " << w.text;
          EXPECT_GE(w.top, kMarginMm + 20) << where << " " << w.text;
          EXPECT_LE(w.right, right) << where << " " << w.text;
          EXPECT_LE(w.bottom, bottom) << where << " " << w.text;
        }
      }
    }
    EXPECT_EQ(holding, 1) << c.options << ": the title must stand whole on exactly one sheet";
  }
}

// The print cannot shrink silently: the map (printed and read first) and every sheet say to print
// at 100 % and how long the bar below must be, the command says it, and the PDF asks viewers for
// actual size in its viewer preferences, an update qpdf reads and checks as a whole file.
TEST(ExportTemplatePrintTest, ThePrintHandOffAsksForActualSizeEverywhere) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::optional<std::string> no_qpdf = testkit::MissingTool("qpdf", "qpdf");
  if (no_qpdf && testkit::MustRunAnyway(*no_qpdf)) FAIL() << *no_qpdf;
  const struct {
    const char* options;
    int pages;
    const char* said;
  } cases[] = {
      {"--diameter 20in", 12, "the bar on every sheet must measure 50 mm"},
      {"--diameter 150mm", 1, "the bar on every sheet must measure 50 mm"},
      {"--diameter 300mm --paper none", 1, "the bar at the centre must measure 50 mm"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const testkit::ExportRun run =
        RunExportProgram(dir, std::string("template ") + c.options + " -o t.pdf");
    ASSERT_EQ(run.status, 0) << c.options << run.stderr_text;
    EXPECT_NE(run.stderr_text.find(
                  std::string("twl-export: t.pdf: print at 100 % (actual size): ") + c.said + "\n"),
              std::string::npos)
        << run.stderr_text;
    const std::vector<std::string> texts = PageTexts(dir, "t.pdf");
    ASSERT_EQ(static_cast<int>(texts.size()), c.pages) << c.options;
    if (std::string(c.options).find("none") == std::string::npos) {
      for (std::size_t p = 0; p < texts.size(); ++p) {
        EXPECT_NE(texts[p].find("Print at 100 % (actual size): the bar below must measure 50 mm"),
                  std::string::npos)
            << c.options << " page " << p + 1;
      }
    }
    if (no_qpdf) continue;
    EXPECT_EQ(std::system(("qpdf --check '" + dir.File("t.pdf") + "' > /dev/null").c_str()), 0)
        << c.options;
    const std::string catalog = dir.File("catalog.txt");
    ASSERT_EQ(
        std::system(
            ("qpdf --show-object=trailer '" + dir.File("t.pdf") + "' > '" + catalog + "'").c_str()),
        0);
    std::smatch root;
    const std::string trailer = testkit::ReadFile(catalog);
    ASSERT_TRUE(std::regex_search(trailer, root, std::regex("/Root ([0-9]+) 0 R"))) << trailer;
    ASSERT_EQ(std::system(("qpdf --show-object=" + root[1].str() + " '" + dir.File("t.pdf") +
                           "' > '" + catalog + "'")
                              .c_str()),
              0);
    EXPECT_NE(testkit::ReadFile(catalog).find("/ViewerPreferences << /PrintScaling /None >>"),
              std::string::npos)
        << testkit::ReadFile(catalog);
  }
}

// The centre's mark, the title and the bar that checks the print's scale are always printed,
// whether pins stand on their page or not.
TEST(ExportTemplatePrintTest, TheCentresPageIsNeverLeftOut) {
  const struct {
    double diameter_mm;
    const char* paper;
  } cases[] = {{500, "A4"}, {1000, "A4"}, {1500, "A4"}, {2000, "Letter"}, {800, "A3"}};
  for (const auto& c : cases) {
    exporter::TemplateOptions options;
    options.diameter = {c.diameter_mm, exporter::LengthUnit::kMillimetre};
    options.paper = exporter::FindPaper(c.paper);
    const exporter::TemplateLayout layout = exporter::LayOutTemplate(c.diameter_mm);
    const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
    const std::string what = std::to_string(c.diameter_mm) + " mm on " + c.paper;
    // No pin nor number stands on the centre's page: it is printed for the centre alone.
    const int centre = pages.PageAt(layout.centre);
    for (const exporter::PinMark& mark : layout.pins) {
      ASSERT_NE(pages.PageAt(mark.at), centre) << what;
      if (!mark.label.empty()) {
        ASSERT_NE(pages.PageAt(mark.label_centre), centre) << what;
      }
    }
    EXPECT_TRUE(pages.printed[static_cast<std::size_t>(pages.PageAt(layout.centre))]) << what;
    EXPECT_TRUE(pages.printed[static_cast<std::size_t>(pages.PageAt(pages.notes_centre))]) << what;
  }
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 500mm -o t.pdf").status, 0);
  int holding = 0;
  for (const std::string& text : PageTexts(dir, "t.pdf")) {
    if (text.find("TWL pin template: 628 pins") != std::string::npos &&
        text.find("print at actual size: this bar is 50 mm") != std::string::npos) {
      ++holding;
    }
  }
  EXPECT_EQ(holding, 1);
}

// A page's glue strip, right or below, shows what the neighbour shows along its edge.
TEST(ExportTemplatePrintTest, OverlapStripsRepeatTheNeighboursEdge) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  TempDir dir;
  const testkit::ExportRun run =
      RunExportProgram(dir, "template --diameter 300mm --overlap 2cm -o t.pdf");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  exporter::TemplateOptions options;
  options.diameter = {300, exporter::LengthUnit::kMillimetre};
  options.paper = exporter::FindPaper("A4");
  options.overlap_mm = 20;
  const exporter::TemplatePages pages =
      exporter::PaginateTemplate(exporter::LayOutTemplate(300), options);
  ASSERT_EQ(pages.printed_count(), pages.count());
  ASSERT_GE(pages.columns, 2);
  ASSERT_GE(pages.rows, 2);
  const std::vector<GreyPage> rendered = RenderPages(dir, "t.pdf");
  ASSERT_EQ(static_cast<int>(rendered.size()), 1 + pages.count());
  const double m = pages.margin_mm;
  const double w = pages.cell_width_mm();
  const double h = pages.cell_height_mm();
  const double o = pages.overlap_mm;
  // Page (0, 0)'s right strip against page (0, 1)'s left edge; its bottom strip against
  // (1, 0)'s top edge. The strip's inner 1 mm at either side, and the registration marks at
  // the corners, are left out of the comparison.
  const struct {
    int neighbour;               // the neighbour's page on the grid
    double x, y, width, height;  // the strip on page (0, 0), mm
    double nx, ny;               // the same part on the neighbour
  } strips[] = {{1, m + w + 1, m + 5, o - 2, h - 10, m + 1, m + 5},
                {pages.columns, m + 5, m + h + 1, w - 10, o - 2, m + 5, m + 1}};
  const GreyPage& page = rendered[1];
  for (const auto& s : strips) {
    const GreyPage& other = rendered[static_cast<std::size_t>(1 + s.neighbour)];
    const double k = page.px_per_mm();
    const auto ink = [](const GreyPage& g, int x, int y, int reach) {
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          if (g.at(x + dx, y + dy) < 128) return true;
        }
      }
      return false;
    };
    int inked = 0;
    int tinted = 0;
    int unmatched = 0;
    const int columns = static_cast<int>(s.width * k);
    const int rows = static_cast<int>(s.height * k);
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < columns; ++i) {
        const int x = static_cast<int>(s.x * k) + i;
        const int y = static_cast<int>(s.y * k) + j;
        const int nx = static_cast<int>(s.nx * k) + i;
        const int ny = static_cast<int>(s.ny * k) + j;
        const int value = page.at(x, y);
        if (value > 200 && value < 245) ++tinted;
        // Ink on either side has ink within two pixels on the other.
        if (value < 128) {
          ++inked;
          if (!ink(other, nx, ny, 2)) ++unmatched;
        }
        if (other.at(nx, ny) < 128 && !ink(page, x, y, 2)) ++unmatched;
      }
    }
    EXPECT_GT(inked, 200) << "the strip to page " << s.neighbour + 1 << " shows no pins";
    EXPECT_GT(tinted, columns * rows / 2) << "the strip is not tinted";
    EXPECT_LT(unmatched, inked / 50) << "the strip differs from page " << s.neighbour + 1;
  }
}

TEST(ExportTemplatePrintTest, OverlapOutsideItsRangeIsRefused) {
  TempDir dir;
  for (const char* value : {"51mm", "-1mm", "1m"}) {
    const testkit::ExportRun run = RunExportProgram(
        dir, std::string("template --diameter 300mm --overlap ") + value + " -o t.pdf");
    EXPECT_NE(run.status, 0) << value;
    EXPECT_NE(run.stderr_text.find("from 0 to 50mm"), std::string::npos) << run.stderr_text;
    EXPECT_FALSE(testkit::FileExists(dir.File("t.pdf"))) << value;
  }
  EXPECT_EQ(RunExportProgram(dir, "template --diameter 300mm --overlap 50mm -o t.pdf").status, 0);
}

// A 500 mm SVG template writes NAME-01..09; a 300 mm one to the same name writes 01..04 and
// removes 05..09; a template of one sheet removes them all. Files of other names stay.
TEST(ExportTemplatePrintTest, StaleSvgPagesOfAnEarlierTemplateAreRemoved) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 500mm -o tpl.svg").status, 0);
  for (int page = 1; page <= 9; ++page) {
    EXPECT_TRUE(testkit::FileExists(dir.File("tpl-0" + std::to_string(page) + ".svg"))) << page;
  }
  const std::vector<std::string> others = {"tpl-notes.svg", "tpl-5.svg",    "tpl-007.svg",
                                           "tpl-10.png",    "other-07.svg", "tpl-11.svg.bak"};
  for (const std::string& name : others) testkit::WriteFile(dir.File(name), "mine");
  ASSERT_EQ(std::system(("mkdir '" + dir.File("tpl-12.svg") + "'").c_str()), 0);  // not a file

  const testkit::ExportRun run = RunExportProgram(dir, "template --diameter 300mm -o tpl.svg");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  std::vector<std::string> expected = {"tpl-01.svg", "tpl-02.svg", "tpl-03.svg", "tpl-04.svg",
                                       "tpl-05.svg", "tpl-06.svg", "tpl-12.svg", "tpl-map.svg"};
  expected.insert(expected.end(), others.begin(), others.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(testkit::FilesIn(dir), expected);

  ASSERT_EQ(RunExportProgram(dir, "template --diameter 150mm -o tpl.svg").status, 0);
  expected = {"tpl.svg", "tpl-12.svg", "tpl-map.svg"};
  expected.insert(expected.end(), others.begin(), others.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(testkit::FilesIn(dir), expected);
  for (const std::string& name : others) EXPECT_EQ(testkit::ReadFile(dir.File(name)), "mine");
}

// Sets or clears the immutable flag of `path`, past which not even root removes a file; false
// when the file system or the user's rights do not allow it.
bool MarkImmutable(const std::string& path, bool immutable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Every file of `dir` with its bytes (a folder as "<folder>").
std::map<std::string, std::string> FilesAndBytes(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : testkit::FilesIn(dir)) {
    struct stat info {};
    ::lstat(dir.File(name).c_str(), &info);
    files[name] = S_ISDIR(info.st_mode) ? "<folder>" : testkit::ReadFile(dir.File(name));
  }
  return files;
}

// Faults in the middle of a tiled SVG template leave the old set byte for byte: a folder in a
// page's place, a page the new set writes over that is read-only, and SIGINT, SIGTERM and
// SIGHUP at several moments of the writing (once the first, the fifth and the twentieth of its
// temporary files are there). A killed run's temporary files are removed by the next run.
TEST(ExportTemplatePrintTest, AFailureOrASignalLeavesTheOldSetAsItWas) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 500mm -o tpl.svg").status, 0);
  const std::map<std::string, std::string> old_set = FilesAndBytes(dir);
  // A folder where the new set's page 10 would go; a read-only page 03.
  ASSERT_EQ(::mkdir(dir.File("tpl-10.svg").c_str(), 0755), 0);
  const testkit::ExportRun folder = RunExportProgram(dir, "template --diameter 1000mm -o tpl.svg");
  EXPECT_EQ(folder.status, 1);
  ASSERT_EQ(::rmdir(dir.File("tpl-10.svg").c_str()), 0);
  EXPECT_TRUE(FilesAndBytes(dir) == old_set) << folder.stderr_text;
  ASSERT_EQ(::chmod(dir.File("tpl-03.svg").c_str(), 0444), 0);
  const testkit::ExportRun read_only =
      RunExportProgram(dir, "template --diameter 1000mm -o tpl.svg");
  EXPECT_EQ(read_only.status, 1);
  ASSERT_EQ(::chmod(dir.File("tpl-03.svg").c_str(), 0644), 0);
  EXPECT_TRUE(FilesAndBytes(dir) == old_set) << read_only.stderr_text;

  const auto temporaries = [&] {
    int count = 0;
    for (const std::string& name : testkit::FilesIn(dir)) {
      if (name.find(".twl-") != std::string::npos) ++count;
    }
    return count;
  };
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    for (const int after : {1, 5, 20}) {
      const std::string program = testkit::ProgramPath("twl-export");
      const std::string out = dir.File("tpl.svg");
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::execl(program.c_str(), program.c_str(), "template", "--diameter", "2000mm", "-o",
                out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      // The moment comes from the run itself: its temporary files as they appear.
      for (int tries = 0; tries < 20000 && temporaries() < after; ++tries) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      ::kill(child, signal_number);
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
          << "signal " << signal_number << " after " << after;
      EXPECT_TRUE(FilesAndBytes(dir) == old_set) << "signal " << signal_number << " after " << after
                                                 << " temporaries file(s) " << temporaries();
    }
  }
  // SIGKILL leaves its temporary files; the next run to the same names removes them.
  const std::string program = testkit::ProgramPath("twl-export");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(program.c_str(), program.c_str(), "template", "--diameter", "2000mm", "-o",
            dir.File("tpl.svg").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int tries = 0; tries < 20000 && temporaries() < 3; ++tries) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_GT(temporaries(), 0);
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 2000mm -o tpl.svg").status, 0);
  EXPECT_EQ(temporaries(), 0);
}

// A 500 mm SVG template leaves NAME-01..09, which a 300 mm one to the same name must remove
// beyond its 06. When 07 cannot be removed, the template fails naming it and the old set stands
// byte for byte, none of the new pages in it; once 07 may go, the same command succeeds. The page
// is kept two ways, each where it can be made: marked immutable (which holds for root), and, when
// the tests run as root, owned by root in a folder with the sticky bit while twl-export runs as an
// ordinary user.
TEST(ExportTemplatePrintTest, AStalePageThatCannotBeRemovedFailsTheTemplate) {
  const passwd* nobody = ::getpwnam("nobody");
  int made = 0;
  for (const bool as_ordinary_user : {false, true}) {
    SCOPED_TRACE(as_ordinary_user ? "root's page in a sticky folder" : "an immutable page");
    TempDir dir;
    std::string runner;
    if (as_ordinary_user) {
      if (::geteuid() != 0 || nobody == nullptr || ::access("/usr/bin/setpriv", X_OK) != 0) {
        continue;
      }
      runner = "/usr/bin/setpriv --reuid=" + std::to_string(nobody->pw_uid) +
               " --regid=" + std::to_string(nobody->pw_gid) + " --clear-groups --";
      ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    }
    const testkit::ExportRun earlier =
        RunExportProgram(dir, "template --diameter 500mm -o tpl.svg", runner);
    ASSERT_EQ(earlier.status, 0) << earlier.stderr_text;
    const std::string kept = dir.File("tpl-07.svg");
    const std::map<std::string, std::string> old_set = FilesAndBytes(dir);
    const bool keeps =
        as_ordinary_user ? ::chown(kept.c_str(), 0, 0) == 0 : MarkImmutable(kept, true);
    if (!keeps) continue;
    const testkit::ExportRun run =
        RunExportProgram(dir, "template --diameter 300mm -o tpl.svg", runner);
    // The fault lifted before anything is checked, so that the folder can go whatever fails.
    ASSERT_TRUE(as_ordinary_user ? ::chown(kept.c_str(), nobody->pw_uid, nobody->pw_gid) == 0
                                 : MarkImmutable(kept, false));
    ++made;
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderr_text.find("twl-export: tpl.svg: cannot remove tpl-07.svg, a page of an "
                                   "earlier template: Operation not permitted\n"),
              std::string::npos)
        << run.stderr_text;
    EXPECT_EQ(run.stderr_text.find("the template takes"), std::string::npos) << run.stderr_text;
    EXPECT_TRUE(FilesAndBytes(dir) == old_set) << "the old set changed";

    const testkit::ExportRun again =
        RunExportProgram(dir, "template --diameter 300mm -o tpl.svg", runner);
    EXPECT_EQ(again.status, 0) << again.stderr_text;
    EXPECT_EQ(testkit::FilesIn(dir),
              (std::vector<std::string>{"tpl-01.svg", "tpl-02.svg", "tpl-03.svg", "tpl-04.svg",
                                        "tpl-05.svg", "tpl-06.svg", "tpl-map.svg"}));
  }
  if (made == 0) {
    GTEST_SKIP() << "no page can be kept from removal here: the immutable flag is refused, and "
                    "the tests do not run as root with setpriv and a user nobody";
  }
}

}  // namespace
}  // namespace twl
