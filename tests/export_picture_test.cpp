// The exported pictures: the screen-exact PNG holds the pixels the designer's own drawing makes,
// and the physical picture's threads are exactly the chords of the walk, on the true circle.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "core/screens.h"
#include "design/design_drawing.h"
#include "design_in_process.h"
#include "export/design/design_source.h"
#include "export/design/true_circle.h"
#include "export/design/walked_chords.h"
#include "export/picture/physical_picture.h"
#include "export/screen/screen_picture.h"
#include "export_test_kit.h"
#include "model/demo_table.h"
#include "platform/machine/ega_colors.h"
#include "svg_reading.h"

namespace twl {
namespace {

using exporter::PinAngle;
using testkit::RunExportProgram;
using testkit::TempDir;

// The pin whose angle on the circle round (cx, cy) is nearest to the point's.
int PinAt(double x, double y, double cx, double cy) {
  double angle = std::atan2(x - cx, cy - y);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return static_cast<int>(std::lround(angle / (2 * std::numbers::pi) * 628)) % 628 + 1;
}

// The designer's drawing of demonstration `number`, in process, and the export's picture of it:
// every pixel the same, except the cells of row 3 where the drawing prints its pass count.
TEST(ExportScreenPictureTest, PixelsAreTheDesignersOwnDrawing) {
  for (int number = 1; number <= 4; ++number) {
    testkit::DesignerInProcess designer;
    RunDemoDesign(designer.program(), number);
    DrawDesignPasses(designer.program(), DesignKind::kTriangle);

    const exporter::LoadedDesign design = exporter::LoadDemonstration(number);
    Screen screen;
    exporter::DrawOnScreen(screen, *exporter::WalkAllChords(design.winding));
    const exporter::AttributeRaster raster = exporter::ScreenRaster(screen, false);
    ASSERT_EQ(raster.width, 640);
    ASSERT_EQ(raster.height, 350);
    int differences = 0;
    int drawn = 0;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (y >= 28 && y < 42 && x < 8 * 20) continue;  // row 3, the "DRAWLP" count
        drawn += raster.at(x, y) != 0;
        differences += raster.at(x, y) != designer.screen().pixel(x, y);
      }
    }
    EXPECT_EQ(differences, 0) << "demonstration " << number;
    EXPECT_GT(drawn, 5000) << "demonstration " << number;
  }
}

TEST(ExportScreenPictureTest, PngShowsThePaletteAndStretchesToFourByThree) {
  TempDir dir;
  const struct {
    const char* args;
    int palette;
    std::uint32_t width, height;
    int screen_row, picture_row;  // a row of the picture lying wholly within the screen row
  } cases[] = {{"screen --demo 1 -o a.png", 1, 640, 350, 4, 4},
               // The 4:3 picture is scaled smoothly, so its rows over an edge of two screen
               // rows mix them; its row 11 spans screen rows 8.02 to 8.75 (350 / 480 a row).
               {"screen --demo 1 --palette 2 --aspect 4:3 -o a.png", 2, 640, 480, 8, 11}};
  for (const auto& c : cases) {
    const testkit::ExportRun run = RunExportProgram(dir, c.args);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_EQ(run.stderr_text, "");
    const std::string bytes = testkit::ReadFile(dir.File("a.png"));
    EXPECT_EQ(testkit::PngSize(bytes), std::make_pair(c.width, c.height)) << c.args;
    // A pixel at pin 1 (or of the chords below it) shows the colour of its attribute on the
    // designer's screen in the palette asked for.
    const auto design = exporter::LoadDemonstration(1);
    Screen screen;
    exporter::DrawOnScreen(screen, *exporter::WalkAllChords(design.winding));
    const int attribute = screen.pixel(320, c.screen_row);
    EXPECT_NE(attribute, 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(dir.File("a.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    const auto pixel =
        *reinterpret_cast<const std::uint32_t*>(data + c.picture_row * stride + 320 * 4);
    EXPECT_EQ(pixel & 0xFFFFFF,
              EgaToRgb(testkit::WrittenPalette(c.palette)[static_cast<std::size_t>(attribute)]))
        << c.args;
    cairo_surface_destroy(png);
  }
}

// Demonstration 1 as SVG: one thread a chord, in walk order, ending on the pins the walk names,
// all on the circle of the given diameter; the first triangle runs 1 -> 121 -> 241 -> 5.
TEST(ExportPhysicalPictureTest, SvgThreadsAreTheWalkedChordsOnTheTrueCircle) {
  TempDir dir;
  const testkit::ExportRun run =
      RunExportProgram(dir, "picture --demo 1 --diameter 200mm --margin 10mm -o p.svg");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string svg = testkit::ReadFile(dir.File("p.svg"));
  EXPECT_EQ(testkit::SheetSizeMm(svg), std::make_pair(220.0, 220.0));

  const auto walked = *exporter::WalkAllChords(exporter::LoadDemonstration(1).winding);
  ASSERT_EQ(walked.size(), 2352u);
  std::vector<testkit::Segment> threads;
  for (const auto& path : testkit::SvgLinePaths(svg))
    threads.insert(threads.end(), path.begin(), path.end());
  ASSERT_EQ(threads.size(), walked.size());
  const double cx = 110, cy = 110, r = 100;
  for (std::size_t i = 0; i < threads.size(); ++i) {
    const testkit::Segment& t = threads[i];
    EXPECT_NEAR(std::hypot(t.x1 - cx, t.y1 - cy), r, 0.01);
    EXPECT_NEAR(std::hypot(t.x2 - cx, t.y2 - cy), r, 0.01);
    ASSERT_EQ(PinAt(t.x1, t.y1, cx, cy), walked[i].chord.start_pin) << "chord " << i + 1;
    ASSERT_EQ(PinAt(t.x2, t.y2, cx, cy), walked[i].chord.end_pin) << "chord " << i + 1;
  }
  const int first_triangle[] = {1, 121, 241, 5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(PinAt(threads[k].x1, threads[k].y1, cx, cy), first_triangle[k]);
    EXPECT_EQ(PinAt(threads[k].x2, threads[k].y2, cx, cy), first_triangle[k + 1]);
  }
  // The first thread is in attribute 6's colour of palette 1 (#AA5500), the fourth in 8's
  // (#555555): one triangle a colour, one path a triangle.
  const auto paths = testkit::SvgLinePaths(svg);
  EXPECT_EQ(paths.front().size(), 3u);
  std::vector<std::array<int, 3>> strokes;
  for (const testkit::Mark& mark : testkit::CairoMarks(svg)) {
    if (mark.kind == 's') strokes.push_back(mark.color);
  }
  ASSERT_GE(strokes.size(), 2u);
  EXPECT_EQ(strokes[0], (std::array<int, 3>{0xAA, 0x55, 0x00}));
  EXPECT_EQ(strokes[1], (std::array<int, 3>{0x55, 0x55, 0x55}));
}

// Demonstration 1 as PNG: the last chord, on top of all the others, shows its own colour along
// its middle, and the circle's empty middle and the margin show the background.
TEST(ExportPhysicalPictureTest, PngThreadsLieOnTheWalkedChords) {
  TempDir dir;
  for (const char* background : {"black", "white"}) {
    const testkit::ExportRun run = RunExportProgram(
        dir, std::string("picture --demo 1 --diameter 100mm --dpi 254 --thread 1mm --background ") +
                 background + " -o p.png");
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    cairo_surface_t* png = cairo_image_surface_create_from_png(dir.File("p.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    const auto pixel_at = [&](double x_mm, double y_mm) {  // 10 pixels a millimetre
      const int x = static_cast<int>(x_mm * 10);
      const int y = static_cast<int>(y_mm * 10);
      return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
    };
    const std::uint32_t paper = std::string(background) == "white" ? 0xFFFFFF : 0x000000;
    const auto chords = *exporter::WalkAllChords(exporter::LoadDemonstration(1).winding);
    const auto& last = chords.back().chord;
    // The circle of 100 mm stands in a 10 mm margin: its centre is at (60, 60).
    const exporter::Point from = exporter::PinPoint(last.start_pin, 60, 60, 50);
    const exporter::Point to = exporter::PinPoint(last.end_pin, 60, 60, 50);
    for (const double along : {0.25, 0.5, 0.75}) {
      EXPECT_EQ(pixel_at(from.x + along * (to.x - from.x), from.y + along * (to.y - from.y)),
                EgaToRgb(testkit::WrittenPalette(1)[static_cast<std::size_t>(last.attribute)]))
          << background << " " << along;
    }
    EXPECT_EQ(pixel_at(60, 60), paper) << background;
    EXPECT_EQ(pixel_at(5, 5), paper) << background;
    EXPECT_EQ(pixel_at(115, 60), paper) << background;
    cairo_surface_destroy(png);
  }
}

TEST(ExportPhysicalPictureTest, SheetSizesFollowDiameterPageAndResolution) {
  const struct {
    std::optional<double> diameter_mm;
    const char* page;
    exporter::PictureFormat format;
    double dpi;
    double width_mm, height_mm, radius_mm;
    int width_px, height_px;
  } cases[] = {
      {200, nullptr, exporter::PictureFormat::kPng, 254, 220, 220, 100, 2200, 2200},
      {std::nullopt, "A3", exporter::PictureFormat::kPng, 600, 297, 420, 138.5, 7016, 9922},
      {std::nullopt, "A4", exporter::PictureFormat::kPdf, 300, 210, 297, 95, 0, 0},
      {150, "Letter", exporter::PictureFormat::kSvg, 300, 215.9, 279.4, 75, 0, 0},
  };
  for (const auto& c : cases) {
    exporter::PictureOptions options;
    options.diameter_mm = c.diameter_mm;
    if (c.page) options.page = exporter::FindPaper(c.page);
    options.dpi = c.dpi;
    const auto layout = exporter::LayOutPicture(options, c.format);
    ASSERT_TRUE(layout) << layout.message();
    EXPECT_DOUBLE_EQ(layout->width_mm, c.width_mm);
    EXPECT_DOUBLE_EQ(layout->height_mm, c.height_mm);
    EXPECT_DOUBLE_EQ(layout->radius_mm, c.radius_mm);
    EXPECT_EQ(layout->width_px, c.width_px);
    EXPECT_EQ(layout->height_px, c.height_px);
  }
}

TEST(ExportPhysicalPictureTest, ImpossibleSizesAreRefused) {
  const struct {
    std::optional<double> diameter_mm;
    const char* page;
    double dpi;
    const char* says;
  } cases[] = {
      {0, nullptr, 300, "positive"},       {-5, nullptr, 300, "positive"},
      {300, "A4", 300, "does not fit A4"}, {std::nullopt, nullptr, 300, "give the size"},
      {2000, nullptr, 600, "too large"},   {200, nullptr, 0, "resolution"},
  };
  for (const auto& c : cases) {
    exporter::PictureOptions options;
    options.diameter_mm = c.diameter_mm;
    if (c.page) options.page = exporter::FindPaper(c.page);
    options.dpi = c.dpi;
    const auto layout = exporter::LayOutPicture(options, exporter::PictureFormat::kPng);
    ASSERT_FALSE(layout) << c.says;
    EXPECT_NE(layout.message().find(c.says), std::string::npos) << layout.message();
  }
}

TEST(ExportPhysicalPictureTest, PdfHasOnePageOfTheSheetSize) {
  TempDir dir;
  const testkit::ExportRun run = RunExportProgram(dir, "picture --demo 4 --page A4 -o p.pdf");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string pdf = testkit::ReadFile(dir.File("p.pdf"));
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // A4 is 595.28 x 841.89 points.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);
  EXPECT_EQ(testkit::PdfPageCount(pdf), 1);
}

// Pins 0 and 629, which a design file can reach, are pins 628 and 1 of the real circle.
TEST(ExportPhysicalPictureTest, PinsBeyondTheCircleContinueItsNumbering) {
  EXPECT_EQ(exporter::RealPin(0), 628);
  EXPECT_EQ(exporter::RealPin(629), 1);
  EXPECT_EQ(exporter::RealPin(314), 314);
  EXPECT_DOUBLE_EQ(PinAngle(1), 0);
  EXPECT_DOUBLE_EQ(PinAngle(158), 2 * std::numbers::pi * 157 / 628);
}

// The pen plotter's SVG: a layer a colour in the order the colours are first wound, each one
// path holding that colour's chords in drawing order, as many as the winding list counts; the
// other formats refuse it.
TEST(ExportPhysicalPictureTest, PlotterSvgHasALayerAColourAndAPathEach) {
  testkit::TempDir dir;
  ASSERT_EQ(
      testkit::RunExportProgram(dir, "picture --demo 1 --diameter 30cm --plotter -o p.svg").status,
      0);
  const std::string svg = testkit::ReadFile(dir.File("p.svg"));
  // Each layer's group, read by its tag (short), then its one path (long: read by finding its
  // ends, as a regular expression over it would recurse too deep).
  std::vector<std::string> ids, labels;
  std::vector<int> lines;
  const std::regex stroke("stroke=\"#[0-9A-F]{6}\"");
  for (std::size_t at = svg.find("<g id=\"colour-"); at != std::string::npos;
       at = svg.find("<g id=\"colour-", at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) + 1 - at);
    ids.push_back(testkit::AttributeOf(tag, "id").substr(std::string("colour-").size()));
    labels.push_back(testkit::AttributeOf(tag, "inkscape:label"));
    EXPECT_EQ(testkit::AttributeOf(tag, "inkscape:groupmode"), "layer") << tag;
    EXPECT_TRUE(std::regex_search(tag, stroke)) << tag;
    const std::string path_start = ">\n<path d=\"";
    ASSERT_EQ(svg.compare(at + tag.size() - 1, path_start.size(), path_start), 0) << tag;
    const std::size_t d_at = at + tag.size() - 1 + path_start.size();
    const std::size_t d_end = svg.find('"', d_at);
    ASSERT_EQ(svg.compare(d_end, 9, "\"/>\n</g>\n"), 0);
    lines.push_back(static_cast<int>(std::count(svg.begin() + static_cast<long>(d_at),
                                                svg.begin() + static_cast<long>(d_end), 'L')));
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"6", "8", "12"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"1 colour 6 brown", "2 colour 8 dark grey",
                                              "3 colour 12 light red"}));
  EXPECT_EQ(lines, (std::vector<int>{588, 1176, 588}));  // the list's chords a colour
  // Nothing else: the declaration, svg, title and desc, and a group and path a colour.
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '<'), 1 + 2 + 2 + 2 + 3 * 3);
  EXPECT_NE(svg.find("<path d=\"M160.000 10.000L"), std::string::npos);  // pin 1, at the top
  const testkit::ExportRun pdf =
      testkit::RunExportProgram(dir, "picture --demo 1 --diameter 30cm --plotter -o p.pdf");
  EXPECT_EQ(pdf.status, 1);
  EXPECT_EQ(pdf.stderr_text, "twl-export: p.pdf: --plotter writes SVG only\n");
}

}  // namespace
}  // namespace twl
