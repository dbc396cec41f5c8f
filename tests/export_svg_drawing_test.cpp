// The SVG writer, which the web page draws its pictures and pin templates with: the same
// drawing as twl-export's cairo SVG, mark for mark (each stroke and fill in its colour, with its
// sub-paths, each word with its glyphs where cairo sets them, the sheet's size in mm), and the
// font table it measures words by still what cairo measures.
#include <cairo-svg.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "export/command/option_parsing.h"
#include "export/design/design_source.h"
#include "export/design/design_summary.h"
#include "export/design/pin_loads.h"
#include "export/design/walked_chords.h"
#include "export/drawing/cairo_drawing.h"
#include "export/drawing/sans_widths.h"
#include "export/drawing/svg_drawing.h"
#include "export/options/export_options.h"
#include "export/options/picture_options.h"
#include "export/options/template_options.h"
#include "export/picture/physical_picture.h"
#include "export/picture/picture_svg.h"
#include "export/template/template_document.h"
#include "export/template/template_drawing.h"
#include "export/template/template_page_parts.h"
#include "export_test_kit.h"
#include "svg_reading.h"

namespace twl {
namespace {

using exporter::TextExtents;
using testkit::Mark;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A cairo SVG surface in millimetres, as twl-export makes its files, written into `out`.
struct CairoSvg {
  explicit CairoSvg(std::string& out, double width = 100, double height = 100)
      : surface(cairo_svg_surface_create_for_stream(Append, &out, width, height)) {
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
    cr = cairo_create(surface);
  }
  ~CairoSvg() {
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  }
  CairoSvg(const CairoSvg&) = delete;
  CairoSvg& operator=(const CairoSvg&) = delete;
  cairo_surface_t* surface;
  cairo_t* cr;
};

// --- The font table --------------------------------------------------------------------------

// Every word the template sets, at the sizes it sets them, upright and bold, measures as cairo
// measures it within a hundredth of a millimetre in the ink's place and width. (Cairo gives the
// font's sizes to 1/64 of a unit, so small words are a little off a straight scale.)
TEST(SansWidths, TableIsWhatCairoMeasures) {
  std::string all_ascii;
  for (char c = ' '; c <= '~'; ++c) all_ascii += c;
  const std::string words[] = {
      "TWL pin template: 628 pins",
      "circle 500 mm across, pins 2.5 mm apart",
      "print at actual size: this bar is 50 mm",
      "clockwise",
      "1",
      "620",
      "Warning: pins stand 0.75 mm apart on a circle of 150 mm, less than the 5 mm a nail",
      "right: none (left out, empty), laid over the grey glue strip",
      "Print at 100 % (actual size): the bar below must measure 50 mm",
      all_ascii,
  };
  std::string discarded;
  CairoSvg svg(discarded);
  exporter::CairoDrawing cairo(svg.cr);
  double worst = 0;
  for (const bool bold : {false, true}) {
    cairo.SetBold(bold);
    for (const std::string& word : words) {
      for (const double size : {1.5 / 0.73, 2.2 / 0.73, 4 / 0.73, 6.5 / 0.73, 100.0}) {
        const TextExtents expected = cairo.MeasureText(word, size);
        const TextExtents table = exporter::MeasureSansText(word, size, bold);
        // Within a hundredth of a millimetre at the template's sizes, or 0.1 % of a large one.
        const double tolerance = std::max(0.01, size * 0.001);
        const std::string what = (bold ? "bold \"" : "\"") + word + "\" at " + std::to_string(size);
        EXPECT_NEAR(table.x_bearing, expected.x_bearing, tolerance) << what;
        EXPECT_NEAR(table.width, expected.width, tolerance * 4) << what;
        EXPECT_NEAR(table.y_bearing, expected.y_bearing, tolerance) << what;
        EXPECT_NEAR(table.height, expected.height, tolerance) << what;
        EXPECT_NEAR(table.x_advance, expected.x_advance, tolerance * 4) << what;
        worst = std::max(worst, std::abs(table.width - expected.width) / size);
      }
    }
  }
  RecordProperty("worst_width_error_in_ems", std::to_string(worst));
}

// What the table does not hold is measured as its average glyph, whatever the bytes: never
// nothing, never a fault.
TEST(SansWidths, CharactersBeyondTheTableTakeTheAverageGlyph) {
  const exporter::GlyphMetrics average = exporter::SansGlyph(U'\u65E5', false);
  EXPECT_GT(average.advance, exporter::SansGlyph(U'i', false).advance);
  EXPECT_LT(average.advance, exporter::SansGlyph(U'W', false).advance);
  EXPECT_GT(exporter::SansGlyph(U'\u65E5', true).advance, average.advance);  // bold is wider
  const struct {
    const char* text;
    int characters;  // how many glyphs it counts as
  } cases[] = {
      {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // two characters of three bytes
      {"caf\xC3\xA9", 4},               // "café": c, a, f and one beyond the table
      {"\xF0\x9F\xA7\xB5", 1},          // four bytes, one character
      {"\xFF\x80\x80", 3},              // no UTF-8 at all: each byte its own
      {"\xE6\x97", 1},                  // a character cut short
      {"\t\x7F", 2},                    // control characters
  };
  for (const auto& c : cases) {
    const TextExtents extents = exporter::MeasureSansText(c.text, 10, false);
    double expected = 0;
    const std::string text = c.text;
    for (const char ch : text) {
      if (static_cast<unsigned char>(ch) < 0x80) expected += exporter::SansGlyph(ch, false).advance;
    }
    const int ascii = static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
    // The ASCII control characters are beyond the table too.
    const int beyond = c.characters - ascii;
    EXPECT_NEAR(extents.x_advance, 10 * (expected + beyond * average.advance), 1e-9) << c.text;
    EXPECT_GT(extents.width, 0) << c.text;
  }
  const TextExtents none = exporter::MeasureSansText("", 10, false);
  EXPECT_EQ(none.x_advance, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(exporter::MeasureSansText("   ", 10, false).width, 0);  // spaces have no ink
  EXPECT_GT(exporter::MeasureSansText("   ", 10, false).x_advance, 0);
}

// --- The marks of an SVG ---------------------------------------------------------------------

// The SVG writer's marks, its words' ink measured by the font table.
std::vector<Mark> WrittenMarks(const std::string& svg) {
  return testkit::WrittenMarks(svg, [](const std::string& words, double size, bool bold) {
    const TextExtents ink = exporter::MeasureSansText(words, size, bold);
    return testkit::PageBox{ink.x_bearing, ink.y_bearing, ink.x_bearing + ink.width,
                            ink.y_bearing + ink.height};
  });
}

int Count(const std::vector<Mark>& marks, char kind) {
  return static_cast<int>(
      std::count_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.kind == kind; }));
}

bool SameMark(const Mark& m, const Mark& e, double tolerance) {
  if (m.kind != e.kind || m.parts != e.parts) return false;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(m.color[c] - e.color[c]) > 1) return false;
  }
  return std::abs(m.width - e.width) <= 1e-4 && std::abs(m.x - e.x) <= tolerance &&
         std::abs(m.y - e.y) <= tolerance;
}

// Every mark of cairo's the same in the writer's, in the same order (words where cairo sets them
// within `tolerance` mm); and none of the writer's beyond them where it could be seen: cairo
// leaves out what lies wholly outside the clip, by a reckoning of its own, where the writer lets
// the clip hide it.
void ExpectSameMarks(const std::string& cairo_svg, const std::string& written_svg,
                     const std::string& what, double tolerance = 0.03) {
  const auto size = testkit::SheetSizeMm(written_svg);
  const auto cairo_size = testkit::SheetSizeMm(cairo_svg);
  ASSERT_TRUE(size && cairo_size) << what << ": a sheet not sized in mm";
  EXPECT_NEAR(size->first, cairo_size->first, 1e-4) << what;
  EXPECT_NEAR(size->second, cairo_size->second, 1e-4) << what;
  const std::vector<Mark> expected = testkit::CairoMarks(cairo_svg);
  const std::vector<Mark> marks = WrittenMarks(written_svg);
  ASSERT_GE(marks.size(), expected.size())
      << what << ": strokes " << Count(marks, 's') << " / " << Count(expected, 's') << ", fills "
      << Count(marks, 'f') << " / " << Count(expected, 'f') << ", words " << Count(marks, 't')
      << " / " << Count(expected, 't');
  std::size_t next = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    if (next < expected.size() && SameMark(m, expected[next], tolerance)) {
      ++next;
      continue;
    }
    EXPECT_FALSE(testkit::Overlaps(m.reach, m.clip))
        << what << ": the writer's mark " << i << " (" << m.kind << ", " << m.parts
        << " parts) is not cairo's " << next << " (" << expected[next].kind << ", "
        << expected[next].parts << " parts, at " << expected[next].x << ", " << expected[next].y
        << "; the writer's at " << m.x << ", " << m.y << ")";
  }
  EXPECT_EQ(next, expected.size()) << what << ": cairo's marks from " << next << " not written";
}

// --- Pictures and templates ------------------------------------------------------------------

exporter::ExportOptions Options(const std::vector<std::string>& args) {
  const exporter::CommandLine line = exporter::ParseExportOptions(args);
  EXPECT_TRUE(line.options) << line.options.message();
  return line.options ? *line.options : exporter::ExportOptions{};
}

TEST(SvgDrawingTest, PictureHoldsWhatTwlExportsSvgHolds) {
  const struct {
    int demonstration;
    std::vector<std::string> options;
  } cases[] = {
      {2, {"--diameter", "200mm", "--pins", "--background", "white"}},
      {3, {"--page", "Letter", "--landscape", "--thread", "0.5mm", "--palette", "2"}},
      {1, {"--diameter", "100mm"}},
  };
  testkit::TempDir dir;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"picture", "--demo", std::to_string(c.demonstration), "-o",
                                     dir.File("p.svg")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const exporter::ExportOptions options = Options(args);
    const exporter::LoadedDesign design = exporter::LoadDemonstration(c.demonstration);
    const std::vector<exporter::WalkedChord> chords = *exporter::WalkAllChords(design.winding);
    const exporter::PictureOptions picture =
        exporter::PictureOptionsOf(options, {design.name, exporter::DesignCodeOf(design.winding),
                                             exporter::DescribeDesign(design.winding)});
    const Done native_written = exporter::WritePicture(
        chords, picture, exporter::PictureFormat::kSvg, exporter::OutputTarget(dir.File("p.svg")));
    ASSERT_TRUE(native_written) << native_written.message();
    const Result<std::string> written = exporter::PictureSvg(chords, picture);
    ASSERT_TRUE(written) << written.message();
    const std::string native = testkit::ReadFile(dir.File("p.svg"));
    const std::string what = "demonstration " + std::to_string(c.demonstration);
    ExpectSameMarks(native, *written, what);
    // A stroke a colour run, together as many chords as the walk has.
    int chords_drawn = 0;
    for (const Mark& mark : WrittenMarks(*written))
      chords_drawn += mark.kind == 's' ? mark.parts : 0;
    EXPECT_EQ(chords_drawn, static_cast<int>(chords.size())) << what;
    // The title and the words, as twl-export's file carries them.
    for (const char* element : {"<title>", "<desc>"}) {
      const std::size_t at = native.find(element);
      ASSERT_NE(at, std::string::npos);
      const std::string line = native.substr(at, native.find('\n', at) - at);
      EXPECT_NE(written->find(line), std::string::npos) << what << ": " << line;
    }
  }
}

// The template's sheets as a print holds them (the map first when tiled), drawn on cairo's SVG
// surface as twl-export draws its files.
std::vector<std::string> CairoSheets(const exporter::TemplateOptions& options) {
  const exporter::TemplateLayout layout = exporter::LayOutTemplate(options.diameter.mm);
  const exporter::TemplatePages pages = exporter::PaginateTemplate(layout, options);
  const exporter::PinsByPage pins(layout, pages);
  std::vector<std::string> sheets;
  for (const int sheet : exporter::PrintedSheets(pages)) {
    std::string svg;
    {
      CairoSvg surface(svg, pages.page_width_mm, pages.page_height_mm);
      exporter::CairoDrawing drawing(surface.cr);
      exporter::DrawTemplateSheet(drawing, sheet, layout, pages, pins, options,
                                  exporter::PrintNumbering(pages),
                                  exporter::SpacingWarning(options));
    }
    sheets.push_back(svg);
  }
  return sheets;
}

TEST(SvgDrawingTest, TemplatePagesHoldWhatCairosHold) {
  const struct {
    std::vector<std::string> args;
    std::size_t pages;
  } cases[] = {
      {{"--diameter", "150mm", "--paper", "none"}, 1},             // the warning at the centre
      {{"--diameter", "500mm", "--overlap", "20mm"}, 12},          // glue strips, a page left out
      {{"--demo", "3", "--used-pins", "--diameter", "400mm"}, 7},  // only the used pins' nails
      {{"--diameter", "1m", "--min-spacing", "8mm", "--paper", "A3"}, 0},  // warned on each
      {{"--diameter", "20in", "--paper", "Letter", "--all-pages"}, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"template", "-o", "t.svg"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const exporter::ExportOptions options = Options(args);
    std::vector<int> used;
    if (options.used_pins) {
      used = exporter::PinLoadsOf(*exporter::WalkAllChords(exporter::LoadDemonstration(3).winding))
                 .UsedPins();
    }
    const exporter::TemplateOptions template_options = exporter::TemplateOptionsOf(options, used);
    const Result<std::vector<std::string>> pages = exporter::TemplateSvgPages(template_options);
    ASSERT_TRUE(pages) << pages.message();
    const std::vector<std::string> expected = CairoSheets(template_options);
    std::string what;
    for (const std::string& arg : c.args) what += arg + " ";
    ASSERT_EQ(pages->size(), expected.size()) << what;
    if (c.pages > 0) {
      EXPECT_EQ(pages->size(), c.pages) << what;
    }
    for (std::size_t page = 0; page < pages->size(); ++page) {
      ExpectSameMarks(expected[page], (*pages)[page], what + "page " + std::to_string(page + 1));
    }
  }
}

}  // namespace
}  // namespace twl
