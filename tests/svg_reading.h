// Reading the SVG files the export writes (through cairo or its own SVG writer) back in the
// tests: attributes, styles and colours, the root's size, the words of elements, path data and
// its straight lines, and the marks a file draws in order.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace twl::testkit {

// The value of attribute `name` in the text of one element (an SVG line), "" when it has none.
std::string AttributeOf(const std::string& element, const std::string& name);

// Every value of attribute `name` in `markup` (an SVG, or an HTML page), in document order.
std::vector<std::string> AttributeValues(const std::string& markup, const std::string& name);

// Attribute `name` of the root <svg> element, "" when it has none.
std::string RootAttribute(const std::string& svg, const std::string& name);

// The sheet's width and height in millimetres as the root element gives them ("210mm" by
// "297mm"); nothing when either is not in millimetres.
std::optional<std::pair<double, double>> SheetSizeMm(const std::string& svg);

// The text inside every element `name` (such as "title", "desc" or "text") within the root
// <svg> element, in document order.
std::vector<std::string> ElementTexts(const std::string& svg, const std::string& name);

// The value of `name` in a style such as "fill:none;stroke-width:0.15;", "" when it has none.
std::string StyleValue(const std::string& style, const std::string& name);

// A colour as the files write it, "rgb(66.666667%,0%,0%)" or "#aa0000", as red, green and blue
// of 0..255.
std::array<int, 3> ColorOf(const std::string& text);

// The path data (the d attribute) of every path, in document order.
std::vector<std::string> PathData(const std::string& svg);

// The sub-paths of path data that draw: each move followed by a line, curve or arc.
int DrawingSubPaths(const std::string& d);

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The "M x y L x y" segments of each stroked path of cairo's SVG, in document order, one list a
// path (paths with other commands, such as the glyphs of text and arcs, are left out).
std::vector<std::vector<Segment>> SvgLinePaths(const std::string& svg);

// A rectangle on the page, in the page's units; the whole plane unless told.
struct PageBox {
  double left = -1e9;
  double top = -1e9;
  double right = 1e9;
  double bottom = 1e9;
};

bool Overlaps(const PageBox& a, const PageBox& b);

// One thing an SVG draws: a stroke or a fill with its colour and the sub-paths that draw
// something, or words with their characters and where the first stands on the page.
struct Mark {
  char kind = '?';  // 's' stroke, 'f' fill, 't' text
  std::array<int, 3> color{};
  int parts = 0;
  double width = 0;  // a stroke's
  double x = 0;      // a text's start on its baseline, in page units
  double y = 0;
  // The SVG writer's marks: where their ink can reach on the page, and that of the clip they
  // stand in.
  PageBox reach{};
  PageBox clip{};
};

// Cairo's SVG: a line an element; glyphs as symbols, a word as a group of their uses at their
// places on the page; a clip's path inside <clipPath>; a path filled and then stroked as one.
std::vector<Mark> CairoMarks(const std::string& svg);

// Where the ink of `words` set at `size` (bold or not) lies around the start of its baseline.
using WordsInk = std::function<PageBox(const std::string& words, double size, bool bold)>;

// The export's SVG writer's: a line an element; groups that translate, rotate or scale (or
// clip) around what they hold. Each mark with the box its ink can reach on the page: its path's
// points (an arc's bounds) and half its stroke, or its words' ink as `ink` measures it.
std::vector<Mark> WrittenMarks(const std::string& svg, const WordsInk& ink);

}  // namespace twl::testkit
