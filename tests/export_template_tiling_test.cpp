// Tiling the pin template so that the pages can be trusted: pin 1 with its number and wedge,
// and the title and scale bar at the centre, stand whole on one page; every page carries a
// scale bar, its place on the map of the sheets and the spacing warning; pages without pins are
// left out unless asked for, and a page maps the sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "export/template/pin_template.h"
#include "export/template/template_page_parts.h"
#include "export_test_kit.h"
#include "machine_tools.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

// The page (row * columns + column) on which the box stands whole, or -1 when a cut crosses it.
int PageHolding(const exporter::TemplatePages& pages, double left, double top, double right,
                double bottom) {
  const double w = pages.cell_width_mm();
  const double h = pages.cell_height_mm();
  const int column = static_cast<int>((left + pages.offset_x_mm) / w);
  const int row = static_cast<int>((top + pages.offset_y_mm) / h);
  if (static_cast<int>((right + pages.offset_x_mm) / w) != column) return -1;
  if (static_cast<int>((bottom + pages.offset_y_mm) / h) != row) return -1;
  return row * pages.columns + column;
}

TEST(ExportTemplateTilingTest, CutsPassClearOfPin1AndTheNotes) {
  const struct {
    double diameter_mm;
    const char* paper;
    double overlap_mm;
  } cases[] = {{300, "A4", 0},     {334, "A4", 0},  {500, "A4", 0},     {700, "Letter", 0},
               {1000, "A4", 0},    {1000, "A3", 0}, {1200, "Legal", 0}, {1500, "Tabloid", 0},
               {2000, "A4", 0},    {400, "A4", 0},  {600, "A3", 0},     {600, "A4", 20},
               {600, "Letter", 0}, {300, "A4", 50}};
  for (const auto& c : cases) {
    exporter::TemplateOptions options;
    options.diameter = {c.diameter_mm, exporter::LengthUnit::kMillimetre};
    options.paper = exporter::FindPaper(c.paper);
    options.overlap_mm = c.overlap_mm;
    const exporter::TemplateLayout layout = exporter::LayOutTemplate(c.diameter_mm);
    const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
    const std::string what = std::to_string(c.diameter_mm) + " mm on " + c.paper + ", overlap " +
                             std::to_string(c.overlap_mm);
    ASSERT_GT(pages.count(), 1) << what;
    // The centre's cross, a trammel's point, at least 20 mm from every cut, rows as columns.
    const double arm = 2 * layout.note_height_mm;
    for (int k = 1; k < pages.columns; ++k) {
      const double cut = k * pages.cell_width_mm() - pages.offset_x_mm;
      EXPECT_GE(std::abs(cut - layout.centre.x), arm + 20) << what << ": column cut " << k;
    }
    for (int k = 1; k < pages.rows; ++k) {
      const double cut = k * pages.cell_height_mm() - pages.offset_y_mm;
      EXPECT_GE(std::abs(cut - layout.centre.y), arm + 20) << what << ": row cut " << k;
    }
    // Pin 1's box holds its mark and its number.
    const exporter::Box& pin1 = layout.pin1_box;
    const exporter::PinMark& first = layout.pins.front();
    EXPECT_LT(pin1.left, first.at.x);
    EXPECT_GT(pin1.right, first.at.x);
    EXPECT_LT(pin1.top, first.label_centre.y - layout.label_height_mm / 2);
    EXPECT_GT(pin1.bottom, first.at.y);
    const int page = PageHolding(pages, pin1.left, pin1.top, pin1.right, pin1.bottom);
    ASSERT_GE(page, 0) << what << ": a cut crosses pin 1";
    EXPECT_TRUE(pages.printed[static_cast<std::size_t>(page)]) << what;
    // The notes, moved from the centre only as far as they must.
    const exporter::Box& notes = layout.notes_box;
    const double dx = pages.notes_centre.x - layout.centre.x;
    const double dy = pages.notes_centre.y - layout.centre.y;
    EXPECT_GE(
        PageHolding(pages, notes.left + dx, notes.top + dy, notes.right + dx, notes.bottom + dy), 0)
        << what << ": a cut crosses the title or the scale bar";
    // The pages still cover the whole template.
    const double w = pages.page_width_mm - 2 * pages.margin_mm;
    const double h = pages.page_height_mm - 2 * pages.margin_mm;
    EXPECT_GE(pages.offset_x_mm, 0);
    EXPECT_GE(pages.offset_y_mm, 0);
    EXPECT_LE(pages.offset_x_mm + layout.size_mm, pages.columns * w + 1e-9) << what;
    EXPECT_LE(pages.offset_y_mm + layout.size_mm, pages.rows * h + 1e-9) << what;
  }
}

TEST(ExportTemplateTilingTest, PagesWithoutPinsAreLeftOutAndTheMapComesFirst) {
  TempDir dir;
  // 1000 mm on A4: a grid of 5 by 7 (the centre 20 mm clear of every cut) of which 14 pages
  // hold no pin (the centre's page, which holds none either, is printed for the centre).
  const auto run = RunExportProgram(dir, "template --diameter 1000mm -o t.pdf");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(testkit::PdfPageCount(testkit::ReadFile(dir.File("t.pdf"))), 1 + 21);
  EXPECT_NE(run.stderr_text.find("t.pdf: the template takes 21 pages and a map of the sheets "
                                 "before them; 14 pages of its grid of 5 by 7 without pins left "
                                 "out (--all-pages prints them)\n"),
            std::string::npos)
      << run.stderr_text;
  const auto all = RunExportProgram(dir, "template --diameter 1000mm --all-pages -o all.pdf");
  ASSERT_EQ(all.status, 0) << all.stderr_text;
  EXPECT_EQ(testkit::PdfPageCount(testkit::ReadFile(dir.File("all.pdf"))), 1 + 35);

  // The SVG's pages are numbered among the printed ones, as the pages say.
  const auto svg = RunExportProgram(dir, "template --diameter 1000mm -o s.svg");
  ASSERT_EQ(svg.status, 0) << svg.stderr_text;
  EXPECT_TRUE(testkit::FileExists(dir.File("s-map.svg")));
  EXPECT_TRUE(testkit::FileExists(dir.File("s-01.svg")));
  EXPECT_TRUE(testkit::FileExists(dir.File("s-21.svg")));
  EXPECT_FALSE(testkit::FileExists(dir.File("s-22.svg")));
  EXPECT_NE(svg.stderr_text.find("21 pages, written as s-01.svg to s-21.svg"), std::string::npos)
      << svg.stderr_text;
}

// What every page says, where the PDF tools are there to read it.
TEST(ExportTemplateTilingTest, EveryPageCarriesTheScaleBarAndTheWarning) {
  if (const std::optional<std::string> why = testkit::MissingTool("pdftotext", "poppler-utils")) {
    if (testkit::MustRunAnyway(*why)) FAIL() << *why;
    GTEST_SKIP() << *why;
  }
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "template --diameter 500mm -o t.pdf").status, 0);
  for (int page = 1; page <= 10; ++page) {
    const std::string n = std::to_string(page);
    ASSERT_EQ(std::system(("pdftotext -f " + n + " -l " + n + " '" + dir.File("t.pdf") + "' '" +
                           dir.File("p.txt") + "'")
                              .c_str()),
              0);
    const std::string text = testkit::ReadFile(dir.File("p.txt"));
    EXPECT_NE(text.find("Print at 100 % (actual size): the bar below must measure 50 mm"),
              std::string::npos)
        << "page " << page;
    EXPECT_NE(text.find("Warning: pins stand 2.5 mm apart"), std::string::npos) << "page " << page;
    if (page == 1) {
      EXPECT_NE(text.find("map of the sheets"), std::string::npos) << text;
      EXPECT_NE(text.find("\n9\n"), std::string::npos) << text;  // the sheets' numbers
    }
  }
}

// The arcs of the pin circle a page draws: the ones that pass through it, and nothing else.
TEST(ExportTemplateTilingTest, APageDrawsTheArcsOfTheCircleThatCrossIt) {
  constexpr double kPi = std::numbers::pi;
  const exporter::Point centre{100, 100};
  const struct {
    const char* what;
    exporter::Box box;
    std::vector<std::pair<double, double>> arcs;  // radians, cairo's sense (y downwards)
  } cases[] = {
      {"the whole circle", {-1, -1, 201, 201}, {{0, 2 * kPi}}},
      {"inside the circle", {60, 60, 140, 140}, {}},
      {"beyond it", {300, 0, 400, 100}, {}},
      {"across the top, touching the box's top", {0, 0, 200, 50}, {{7 * kPi / 6, 11 * kPi / 6}}},
      // Touching the box's sides at 0 and half a turn.
      {"through the middle",
       {0, 50, 200, 150},
       {{5 * kPi / 6, 7 * kPi / 6}, {11 * kPi / 6, 2 * kPi + kPi / 6}}},
      {"over the right edge", {150, 0, 300, 200}, {{5 * kPi / 3, 2 * kPi + kPi / 3}}},
      {"a corner", {100, 100, 300, 300}, {{0, kPi / 2}}},
  };
  for (const auto& c : cases) {
    const auto arcs = exporter::CircleArcsInBox(centre, 100, c.box);
    ASSERT_EQ(arcs.size(), c.arcs.size()) << c.what;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      EXPECT_NEAR(arcs[i].first, c.arcs[i].first, 1e-9) << c.what << " " << i;
      EXPECT_NEAR(arcs[i].second, c.arcs[i].second, 1e-9) << c.what << " " << i;
    }
  }
}

// Each page lists the pins whose marks reach into its part of the template (its cell and its
// glue strips) and no other.
TEST(ExportTemplateTilingTest, EachPageFindsThePinsThatStandOnIt) {
  const struct {
    double diameter_mm;
    double overlap_mm;
  } cases[] = {{300, 0}, {1000, 0}, {1000, 20}, {5000, 50}, {40000, 0}};
  for (const auto& c : cases) {
    exporter::TemplateOptions options;
    options.diameter = {c.diameter_mm, exporter::LengthUnit::kMillimetre};
    options.paper = exporter::FindPaper("A4");
    options.overlap_mm = c.overlap_mm;
    const exporter::TemplateLayout layout = exporter::LayOutTemplate(c.diameter_mm);
    const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
    const exporter::PinsByPage pins(layout, pages);
    const std::string what =
        std::to_string(c.diameter_mm) + " mm, overlap " + std::to_string(c.overlap_mm);
    int listed = 0;
    for (int page = 0; page < pages.count(); ++page) {
      const exporter::PageView view =
          exporter::ViewOfPage(pages, page / pages.columns, page % pages.columns);
      // All pages might show their strips: a pin under the strip of a page left out is listed.
      exporter::Box reach = view.cell;
      reach.right += pages.overlap_mm;
      reach.bottom += pages.overlap_mm;
      std::vector<bool> on(layout.pins.size(), false);
      for (const int i : pins.On(page)) {
        on[static_cast<std::size_t>(i)] = true;
        ++listed;
      }
      for (std::size_t i = 0; i < layout.pins.size(); ++i) {
        const exporter::Box ink = exporter::PinInkBox(layout, layout.pins[i]);
        if (exporter::Overlaps(ink, view.Shown())) {
          ASSERT_TRUE(on[i]) << what << ": pin " << i + 1 << " not on page " << page;
        }
        if (on[i]) {
          ASSERT_TRUE(exporter::Overlaps(ink, reach))
              << what << ": pin " << i + 1 << " on page " << page;
        }
      }
    }
    EXPECT_GE(listed, 628) << what;
    EXPECT_LT(listed, 628 * 4) << what;
  }
}

}  // namespace
}  // namespace twl
