// The SVG writer, which the web page draws its pictures and pin templates with: the same
// drawing as twl-export's cairo SVG, mark for mark (each stroke and fill in its colour, with its
// sub-paths, each word with its glyphs where cairo sets them, the sheet's size in mm), and the
// font table it measures words by still what cairo measures.
#include <cairo-svg.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

#include "export/drawing/cairo_drawing.h"
#include "export/design/design_source.h"
#include "export/design/design_summary.h"
#include "export/command/export_options.h"
#include "export/picture/physical_picture.h"
#include "export/command/picture_options.h"
#include "export/picture/picture_svg.h"
#include "export/design/pin_loads.h"
#include "export/drawing/sans_widths.h"
#include "export/drawing/svg_drawing.h"
#include "export/template/template_document.h"
#include "export/template/template_drawing.h"
#include "export/command/template_options.h"
#include "export/template/template_page_parts.h"
#include "export/design/walked_chords.h"
#include "export_test_kit.h"
#include "export/command/option_parsing.h"

namespace twl {
namespace {

using exporter::TextExtents;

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
      "50 mm: check the print's scale",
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

// --- Reading the marks of an SVG -------------------------------------------------------------

// What an SVG draws, in order: strokes and fills with their colour and the sub-paths that draw
// something, and words with their characters and where the first stands on the page.
struct Mark {
  char kind = '?';  // 's' stroke, 'f' fill, 't' text
  std::array<int, 3> colour{};
  int parts = 0;
  double width = 0;  // a stroke's
  double x = 0;      // a text's start on its baseline, in page millimetres
  double y = 0;
  // The SVG writer's marks: where their ink can reach on the page, and that of the clip they
  // stand in (the whole plane when none).
  exporter::Box reach{-1e9, -1e9, 1e9, 1e9};
  exporter::Box clip{-1e9, -1e9, 1e9, 1e9};
};

std::string Attribute(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 3;
  return line.substr(start, line.find('"', start) - start);
}

// "0.15" after `name` in a style such as "stroke-width:0.15;".
std::string StyleValue(const std::string& style, const std::string& name) {
  std::size_t at = 0;
  while ((at = style.find(name + ":", at)) != std::string::npos) {
    if (at == 0 || style[at - 1] == ';' || style[at - 1] == ' ' || style[at - 1] == '"') break;
    at += name.size();
  }
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 1;
  return style.substr(start, style.find(';', start) - start);
}

// "rgb(66.666667%,0%,0%)" or "#aa0000".
std::array<int, 3> ColourOf(const std::string& text) {
  std::array<int, 3> colour{};
  if (text.rfind("#", 0) == 0) {
    for (int i = 0; i < 3; ++i) colour[i] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
    return colour;
  }
  std::istringstream in(text.substr(4));
  for (int i = 0; i < 3; ++i) {
    double percent = 0;
    char skip = 0;
    in >> percent >> skip;  // the number, then '%'
    if (i < 2) in >> skip;  // ','
    colour[i] = static_cast<int>(std::lround(percent * 2.55));
  }
  return colour;
}

// The sub-paths of path data that draw: each move followed by a line, curve or arc.
int DrawingSubPaths(const std::string& d) {
  int parts = 0;
  bool moved = false;
  for (const char c : d) {
    if (c == 'M' || c == 'm') {
      moved = true;
    } else if (moved && std::string("LlCcAaHhVv").find(c) != std::string::npos) {
      ++parts;
      moved = false;
    }
  }
  return parts;
}

// Cairo's SVG: a line an element; glyphs as symbols, a word as a group of their uses at their
// places on the page; a clip's path inside <clipPath>; a path filled and then stroked as one.
std::vector<Mark> CairoMarks(const std::string& svg) {
  std::vector<Mark> marks;
  std::istringstream lines(svg);
  std::string line;
  bool skipping = false;
  Mark* text = nullptr;
  while (std::getline(lines, line)) {
    if (line.rfind("<symbol", 0) == 0 || line.rfind("<clipPath", 0) == 0) skipping = true;
    if (line.rfind("</symbol", 0) == 0 || line.rfind("</clipPath", 0) == 0) {
      skipping = false;
      continue;
    }
    if (skipping) continue;
    const std::string style = Attribute(line, "style");
    if (line.rfind("<rect", 0) == 0) {
      marks.push_back({'f', ColourOf(StyleValue(style, "fill")), 1});
    } else if (line.rfind("<path", 0) == 0) {
      // A fill then a stroke of the same path cairo writes as one path that does both.
      const int parts = DrawingSubPaths(Attribute(line, "d"));
      const std::string fill = StyleValue(style, "fill");
      const std::string stroke = StyleValue(style, "stroke");
      if (fill != "none") marks.push_back({'f', ColourOf(fill), parts});
      if (!stroke.empty() && stroke != "none") {
        marks.push_back(
            {'s', ColourOf(stroke), parts, std::stod(StyleValue(style, "stroke-width"))});
      }
    } else if (line.rfind("<g style=\"fill:", 0) == 0) {
      marks.push_back({'t', ColourOf(StyleValue(Attribute(line, "style"), "fill")), 0});
      text = &marks.back();
    } else if (text != nullptr && line.find("<use") != std::string::npos) {
      if (text->parts++ == 0) {
        text->x = std::stod(Attribute(line, "x"));
        text->y = std::stod(Attribute(line, "y"));
      }
    } else if (line.rfind("</g>", 0) == 0) {
      text = nullptr;
    }
  }
  return marks;
}

// The SVG writer's: a line an element; groups that translate, rotate or scale (or clip) around
// what they hold. Each mark with the box its ink can reach on the page: its path's points (an
// arc's bounds) and half its stroke, or its text's ink.
std::vector<Mark> WrittenMarks(const std::string& svg) {
  struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Matrix Then(const Matrix& by) const {
      return {a * by.a + c * by.b, b * by.a + d * by.b,     a * by.c + c * by.d,
              b * by.c + d * by.d, a * by.e + c * by.f + e, b * by.e + d * by.f + f};
    }
  };
  struct Group {
    Matrix matrix;
    exporter::Box clip{-1e9, -1e9, 1e9, 1e9};
  };
  // The page box of the user box (left, top) to (right, bottom) under `m`.
  const auto on_page = [](const Matrix& m, const exporter::Box& box) {
    exporter::Box page{1e9, 1e9, -1e9, -1e9};
    for (const double x : {box.left, box.right}) {
      for (const double y : {box.top, box.bottom}) {
        const double px = m.a * x + m.c * y + m.e;
        const double py = m.b * x + m.d * y + m.f;
        page = {std::min(page.left, px), std::min(page.top, py), std::max(page.right, px),
                std::max(page.bottom, py)};
      }
    }
    return page;
  };
  // The user box of path data, widened by `spread`.
  const auto path_box = [](const std::string& d, double spread) {
    exporter::Box box{1e9, 1e9, -1e9, -1e9};
    std::istringstream in(d);
    double x = 0, y = 0;
    const auto take = [&](double widen) {
      box = {std::min(box.left, x - widen), std::min(box.top, y - widen),
             std::max(box.right, x + widen), std::max(box.bottom, y + widen)};
    };
    char command = 0;
    while (in >> std::ws && in.peek() != EOF) {
      if (std::isalpha(in.peek())) in >> command;
      if (command == 'Z') continue;
      double r = 0, skip = 0, value = 0;
      switch (command) {
        case 'M':
        case 'L':
          in >> x >> y;
          take(spread);
          break;
        case 'A': {
          // The writer's arcs go the positive way round, at most half a turn: the centre
          // stands to the right of the chord, and the arc's box takes in each quarter point
          // it passes.
          const double x0 = x, y0 = y;
          in >> r >> skip >> skip >> skip >> skip >> x >> y;
          const double chord = std::hypot(x - x0, y - y0);
          const double inward = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
          const double cx = (x0 + x) / 2 - inward * (y - y0) / chord;
          const double cy = (y0 + y) / 2 + inward * (x - x0) / chord;
          const double from = std::atan2(y0 - cy, x0 - cx);
          double to = std::atan2(y - cy, x - cx);
          if (to < from) to += 2 * std::numbers::pi;
          const double end_x = x, end_y = y;
          for (double quarter = std::ceil(from / (std::numbers::pi / 2)) * std::numbers::pi / 2;
               quarter < to; quarter += std::numbers::pi / 2) {
            x = cx + r * std::cos(quarter);
            y = cy + r * std::sin(quarter);
            take(spread);
          }
          x = end_x;
          y = end_y;
          take(spread);
          break;
        }
        case 'h':
          in >> value;
          x += value;
          take(spread);
          break;
        case 'v':
          in >> value;
          y += value;
          take(spread);
          break;
        default:
          ADD_FAILURE() << "path command " << command;
          return box;
      }
    }
    return box;
  };
  std::vector<Group> groups = {Group{}};
  exporter::Box next_clip{-1e9, -1e9, 1e9, 1e9};
  std::vector<Mark> marks;
  std::istringstream lines(svg);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("<clipPath", 0) == 0) {
      next_clip = on_page(groups.back().matrix, path_box(Attribute(line, "d"), 0));
    } else if (line.rfind("<g", 0) == 0) {
      Group group = groups.back();
      Matrix by;
      const std::string transform = Attribute(line, "transform");
      std::istringstream in(transform.substr(transform.find('(') + 1));
      if (transform.rfind("translate", 0) == 0) {
        in >> by.e >> by.f;
      } else if (transform.rfind("rotate", 0) == 0) {
        double degrees = 0;
        in >> degrees;
        const double angle = degrees * std::numbers::pi / 180;
        by = {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
      } else if (transform.rfind("scale", 0) == 0) {
        in >> by.a >> by.d;
      } else if (!Attribute(line, "clip-path").empty()) {
        const exporter::Box& outer = group.clip;
        group.clip = {std::max(outer.left, next_clip.left), std::max(outer.top, next_clip.top),
                      std::min(outer.right, next_clip.right),
                      std::min(outer.bottom, next_clip.bottom)};
      }
      group.matrix = group.matrix.Then(by);
      groups.push_back(group);
    } else if (line.rfind("</g>", 0) == 0) {
      groups.pop_back();
    } else if (line.rfind("<path", 0) == 0) {
      Mark mark;
      const bool stroked = Attribute(line, "fill") == "none";
      mark.kind = stroked ? 's' : 'f';
      mark.colour = ColourOf(Attribute(line, stroked ? "stroke" : "fill"));
      mark.parts = DrawingSubPaths(Attribute(line, "d"));
      if (stroked) mark.width = std::stod(Attribute(line, "stroke-width"));
      mark.reach = on_page(groups.back().matrix, path_box(Attribute(line, "d"), mark.width / 2));
      mark.clip = groups.back().clip;
      marks.push_back(mark);
    } else if (line.rfind("<text", 0) == 0) {
      Mark mark{'t', ColourOf(Attribute(line, "fill")), 0};
      const std::size_t start = line.find('>') + 1;
      const std::string words = line.substr(start, line.rfind("</text>") - start);
      mark.parts = static_cast<int>(words.size());  // ASCII, apart from the escapes
      for (const char* escape : {"&lt;", "&gt;", "&amp;"}) {
        for (std::size_t at = 0; (at = words.find(escape, at)) != std::string::npos; ++at) {
          mark.parts -= static_cast<int>(std::strlen(escape)) - 1;
        }
      }
      const double x = std::stod(Attribute(line, "x"));
      const double y = std::stod(Attribute(line, "y"));
      const Matrix& m = groups.back().matrix;
      mark.x = m.a * x + m.c * y + m.e;
      mark.y = m.b * x + m.d * y + m.f;
      // The ink as the table measures it (the words are ASCII without escapes here).
      const TextExtents ink = exporter::MeasureSansText(
          words, std::stod(Attribute(line, "font-size")), !Attribute(line, "font-weight").empty());
      mark.reach = on_page(m, {x + ink.x_bearing, y + ink.y_bearing, x + ink.x_bearing + ink.width,
                               y + ink.y_bearing + ink.height});
      mark.clip = groups.back().clip;
      marks.push_back(mark);
    }
  }
  return marks;
}

// The sheet's size in millimetres as the root element gives it ("210mm" by "297mm").
std::pair<double, double> SheetSize(const std::string& svg) {
  const std::size_t root = svg.find("<svg");
  const std::string open = svg.substr(root, svg.find('>', root) - root);
  const std::string width = Attribute(open, "width");
  const std::string height = Attribute(open, "height");
  EXPECT_EQ(width.substr(width.size() - 2), "mm");
  EXPECT_EQ(height.substr(height.size() - 2), "mm");
  return {std::stod(width), std::stod(height)};
}

int Count(const std::vector<Mark>& marks, char kind) {
  return static_cast<int>(
      std::count_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.kind == kind; }));
}

bool SameMark(const Mark& m, const Mark& e, double tolerance) {
  if (m.kind != e.kind || m.parts != e.parts) return false;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(m.colour[c] - e.colour[c]) > 1) return false;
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
  const auto [width, height] = SheetSize(written_svg);
  const auto [cairo_width, cairo_height] = SheetSize(cairo_svg);
  EXPECT_NEAR(width, cairo_width, 1e-4) << what;
  EXPECT_NEAR(height, cairo_height, 1e-4) << what;
  const std::vector<Mark> expected = CairoMarks(cairo_svg);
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
    EXPECT_FALSE(exporter::Overlaps(m.reach, m.clip))
        << what << ": the writer's mark " << i << " (" << m.kind << ", " << m.parts
        << " parts) is not cairo's " << next << " (" << expected[next].kind << ", "
        << expected[next].parts << " parts, at " << expected[next].x << ", " << expected[next].y
        << "; the writer's at " << m.x << ", " << m.y << ")";
  }
  EXPECT_EQ(next, expected.size()) << what << ": cairo's marks from " << next << " not written";
}

// --- Pictures and templates ------------------------------------------------------------------

exporter::ExportOptions Options(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<exporter::ExportOptions> options = exporter::ParseExportOptions(args, error);
  EXPECT_TRUE(options) << error;
  return options.value_or(exporter::ExportOptions{});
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
    const Done native_written =
        exporter::WritePicture(chords, picture, exporter::PictureFormat::kSvg, dir.File("p.svg"));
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
