// The pin template: 628 pins at the radius of the given diameter, numbered every tenth with pin
// 1 marked, tiled across pages when it does not fit one, and a warning when pins stand too close.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "export/template/pin_template.h"
#include "export_test_kit.h"
#include "machine_tools.h"
#include "svg_reading.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

TEST(ExportTemplateTest, LayoutHas628PinsOnTheCircleNumberedEveryTenth) {
  const exporter::TemplateLayout layout = exporter::LayOutTemplate(1000);
  ASSERT_EQ(layout.pins.size(), 628u);
  EXPECT_DOUBLE_EQ(layout.radius_mm, 500);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < layout.pins.size(); ++i) {
    const exporter::PinMark& mark = layout.pins[i];
    EXPECT_EQ(mark.pin, static_cast<int>(i) + 1);
    EXPECT_NEAR(std::hypot(mark.at.x - layout.centre.x, mark.at.y - layout.centre.y), 500, 1e-9);
    if (!mark.label.empty()) labels.push_back(mark.label);
  }
  ASSERT_EQ(labels.size(), 63u);  // pin 1, then 10, 20, ..., 620
  EXPECT_EQ(labels.front(), "1");
  EXPECT_EQ(labels[1], "10");
  EXPECT_EQ(labels.back(), "620");
  // Pin 1 at the top, pin 158 a quarter turn clockwise (to the right).
  EXPECT_NEAR(layout.pins[0].at.x, layout.centre.x, 1e-9);
  EXPECT_NEAR(layout.pins[0].at.y, layout.centre.y - 500, 1e-9);
  EXPECT_NEAR(layout.pins[157].at.x, layout.centre.x + 500, 1e-9);
  EXPECT_NEAR(layout.pins[157].at.y, layout.centre.y, 1e-9);
}

// The SVG draws one cross a pin, 628 of them, all at the radius, in pin order clockwise.
TEST(ExportTemplateTest, SvgMarksEachPinAtTheRightRadius) {
  TempDir dir;
  const testkit::ExportRun run =
      RunExportProgram(dir, "template --diameter 120mm --paper none -o t.svg");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string svg = testkit::ReadFile(dir.File("t.svg"));
  const exporter::TemplateLayout layout = exporter::LayOutTemplate(120);
  // The sheet of its own size: the layout's, with a margin round it.
  exporter::TemplateOptions options;
  options.diameter = {120, exporter::LengthUnit::kMillimetre};
  const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
  EXPECT_GT(pages.page_width_mm, layout.size_mm);
  const std::string size = std::to_string(static_cast<int>(pages.page_width_mm));
  EXPECT_EQ(testkit::RootAttribute(svg, "width").rfind(size, 0), 0u);
  std::vector<testkit::Segment> crosses;
  for (const auto& path : testkit::SvgLinePaths(svg)) {
    if (path.size() == 2 * 628) crosses = path;
  }
  ASSERT_EQ(crosses.size(), 2u * 628);
  for (int pin = 1; pin <= 628; ++pin) {
    const testkit::Segment& bar = crosses[2 * static_cast<std::size_t>(pin - 1)];
    // (Cairo writes the page's part in its own group, moved by the margin with a transform.)
    const double x = (bar.x1 + bar.x2) / 2 - layout.centre.x;
    const double y = (bar.y1 + bar.y2) / 2 - layout.centre.y;
    ASSERT_NEAR(std::hypot(x, y), 60, 0.01) << "pin " << pin;
    // The angle clockwise from the top, against the pin's, whichever side of the top it falls.
    const double expected = 2 * std::numbers::pi * (pin - 1) / 628;
    ASSERT_NEAR(std::remainder(std::atan2(x, -y) - expected, 2 * std::numbers::pi), 0, 1e-3)
        << "pin " << pin;
  }
}

TEST(ExportTemplateTest, LargeTemplatesAreTiledAcrossPages) {
  const struct {
    double diameter_mm;
    const char* paper;
    int count;
  } cases[] = {
      {150, "A4", 1}, {300, "A4", 6}, {1000, "A4", 35}, {1000, "Letter", 30}, {1000, nullptr, 1}};
  for (const auto& c : cases) {
    exporter::TemplateOptions options;
    options.diameter = {c.diameter_mm, exporter::LengthUnit::kMillimetre};
    if (c.paper) options.paper = exporter::FindPaper(c.paper);
    const exporter::TemplateLayout layout = exporter::LayOutTemplate(c.diameter_mm);
    const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
    // Either orientation may be chosen; the count is what matters to the person printing.
    EXPECT_EQ(pages.count(), c.count) << c.diameter_mm << " " << (c.paper ? c.paper : "");
    // The printed parts of the pages cover the whole template.
    const double w = pages.page_width_mm - 2 * pages.margin_mm;
    const double h = pages.page_height_mm - 2 * pages.margin_mm;
    EXPECT_GE(pages.columns * w + 1e-9, layout.size_mm);
    EXPECT_GE(pages.rows * h + 1e-9, layout.size_mm);
  }
}

TEST(ExportTemplateTest, TiledPdfHasEveryPageAndSvgOneFileAPage) {
  TempDir dir;
  const testkit::ExportRun pdf = RunExportProgram(dir, "template --diameter 300mm -o t.pdf");
  ASSERT_EQ(pdf.status, 0) << pdf.stderr_text;
  const std::string bytes = testkit::ReadFile(dir.File("t.pdf"));
  EXPECT_EQ(testkit::PdfPageCount(bytes), 1 + 6);  // the map of the sheets, then the pages

  const testkit::ExportRun svg = RunExportProgram(dir, "template --diameter 300mm -o t.svg");
  ASSERT_EQ(svg.status, 0) << svg.stderr_text;
  for (const char* name :
       {"t-map.svg", "t-01.svg", "t-02.svg", "t-03.svg", "t-04.svg", "t-05.svg", "t-06.svg"}) {
    EXPECT_TRUE(testkit::FileExists(dir.File(name))) << name;
  }
  EXPECT_FALSE(testkit::FileExists(dir.File("t.svg")));
  EXPECT_NE(svg.stderr_text.find("6 pages, written as t-01.svg to t-06.svg"), std::string::npos)
      << svg.stderr_text;
}

// The numbers as text, where the PDF tools are there to read them.
TEST(ExportTemplateTest, PdfShowsThePinNumbers) {
  if (const std::optional<std::string> why = testkit::MissingTool("pdftotext", "poppler-utils")) {
    if (testkit::MustRunAnyway(*why)) FAIL() << *why;
    GTEST_SKIP() << *why;
  }
  TempDir dir;
  const testkit::ExportRun run =
      RunExportProgram(dir, "template --diameter 150mm --paper A4 -o t.pdf");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  ASSERT_EQ(
      std::system(("pdftotext '" + dir.File("t.pdf") + "' '" + dir.File("t.txt") + "'").c_str()),
      0);
  const std::string text = testkit::ReadFile(dir.File("t.txt"));
  for (const char* label : {"10", "20", "310", "620", "clockwise", "628 pins", "150 mm"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
}

TEST(ExportTemplateTest, WarnsWhenPinsStandTooCloseAndNamesTheSmallestDiameter) {
  const struct {
    double diameter_mm;
    exporter::LengthUnit unit;
    const char* says;  // nullptr: no warning
  } cases[] = {
      {500, exporter::LengthUnit::kMillimetre,
       "pins stand 2.5 mm apart on a circle of 500 mm, less than the 5 mm a nail and thread "
       "need; the smallest diameter that gives it is 1000 mm"},
      {50 * 10, exporter::LengthUnit::kCentimetre, "the smallest diameter that gives it is 100 cm"},
      {20 * 25.4, exporter::LengthUnit::kInch, "the smallest diameter that gives it is 39.4 in"},
      {1000, exporter::LengthUnit::kMillimetre, nullptr},
      {1200, exporter::LengthUnit::kMillimetre, nullptr},
  };
  for (const auto& c : cases) {
    exporter::TemplateOptions options;
    options.diameter = {c.diameter_mm, c.unit};
    const std::string warning = exporter::SpacingWarning(options);
    if (c.says == nullptr) {
      EXPECT_EQ(warning, "") << c.diameter_mm;
    } else {
      EXPECT_NE(warning.find(c.says), std::string::npos) << warning;
    }
  }
  // The smallest diameter really gives the spacing.
  EXPECT_GE(exporter::PinSpacing(1000), 5.0);
  EXPECT_LT(exporter::PinSpacing(999), 5.0);
}

// The checks are made on the nails actually driven: with --used-pins, demonstration 1's pins
// stand four gaps apart (6 mm on 300 mm), so a 5 mm spacing needs no warning there, while a
// board whose nails or marks cannot stand is refused with the smallest diameter that works.
TEST(ExportTemplateTest, ChecksThePinsUsedAndRefusesABoardThatCannotBeBuilt) {
  TempDir dir;
  const struct {
    const char* args;
    int status;
    const char* said;  // what stderr holds ("" for nothing at all)
  } cases[] = {
      {"template --used-pins --demo 1 --diameter 300mm -o t.pdf", 0,
       "twl-export: t.pdf: the template takes 6 pages"},
      {"template --used-pins --demo 1 --diameter 300mm --nail-diameter 5.5mm -o t.pdf", 0,
       "warning: the pins used stand 6 mm apart on a circle of 300 mm, less than the 6.5 mm a "
       "nail and thread need; the smallest diameter that gives it is 325 mm"},
      {"template --used-pins --demo 1 --diameter 300mm --nail-diameter 6.1mm -o t.pdf", 1,
       "twl-export: the board cannot be built: nails of 6.1 mm touch: the pins used stand 6 mm "
       "apart; the smallest diameter that works is 305 mm (--force writes it all the same)\n"},
      {"template --diameter 1mm -o t.pdf", 1,
       "the board cannot be built: its numbers and notes do not fit round a circle of 1 mm; the "
       "smallest diameter that works is 55 mm (--force writes it all the same)\n"},
      {"template --diameter 2in --paper none -o t.svg", 1,
       "the smallest diameter that works is 2.2 in (--force"},
      {"template --diameter 1mm --force -o t.pdf", 0,
       "twl-export: warning: the board cannot be built: its numbers and notes do not fit round a "
       "circle of 1 mm; the smallest diameter that works is 55 mm\n"},
      {"template --diameter 55mm --paper none -o t.svg", 0, "pins stand 0.28 mm apart"},
  };
  for (const auto& c : cases) {
    const testkit::ExportRun run = RunExportProgram(dir, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.stderr_text.find(c.said), std::string::npos) << c.args << ": " << run.stderr_text;
    const bool written =
        testkit::FileExists(dir.File("t.pdf")) || testkit::FileExists(dir.File("t.svg"));
    EXPECT_EQ(written, c.status == 0) << c.args;
    std::remove(dir.File("t.pdf").c_str());
    std::remove(dir.File("t.svg").c_str());
  }
}

}  // namespace
}  // namespace twl
