// Reading SVG files back.
#include "svg_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

namespace twl::testkit {

// Pulls facts out of SVG text by plain string search, with no XML parser, so tests can check what
// was drawn. Small lookups for one tag, attribute or style property sit at the bottom, and the two
// mark readers build on them: one walks cairo's output, the other walks SVG with nested groups,
// tracking transforms and clips. Both go line by line and need each element to begin its own line.
// Marks come back in document order, which is painting order. Nothing is shared between calls, and
// an absent attribute reads the same as an empty one.
std::string AttributeOf(const std::string& element, const std::string& name) {
  // The leading space keeps a name from matching the tail of a longer one: "width" must not be
  // found inside stroke-width="2". The 3 added below steps over that space, the equals sign and
  // the opening quote.
  const std::size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 3;
  return element.substr(start, element.find('"', start) - start);
}

std::vector<std::string> AttributeValues(const std::string& markup, const std::string& name) {
  std::vector<std::string> values;
  const std::string opening = " " + name + "=\"";
  for (std::size_t at = markup.find(opening); at != std::string::npos;
       at = markup.find(opening, at + 1)) {
    const std::size_t start = at + opening.size();
    values.push_back(markup.substr(start, markup.find('"', start) - start));
  }
  return values;
}

std::string RootAttribute(const std::string& svg, const std::string& name) {
  const std::size_t root = svg.find("<svg");
  if (root == std::string::npos) return "";
  // The text is cut at the root tag's own '>', so an attribute the root lacks is not picked up
  // from a child element.
  return AttributeOf(svg.substr(root, svg.find('>', root) - root), name);
}

// Gives a size only when both lengths carry the unit mm, so a sheet in points or without units
// yields nullopt. std::stod stops at the unit, so "210mm" reads as 210.
std::optional<std::pair<double, double>> SheetSizeMm(const std::string& svg) {
  const std::string width = RootAttribute(svg, "width");
  const std::string height = RootAttribute(svg, "height");
  const auto in_mm = [](const std::string& length) {
    return length.size() > 2 && length.substr(length.size() - 2) == "mm";
  };
  if (!in_mm(width) || !in_mm(height)) return std::nullopt;
  return std::make_pair(std::stod(width), std::stod(height));
}

std::vector<std::string> ElementTexts(const std::string& svg, const std::string& name) {
  std::vector<std::string> texts;
  const std::string opening = "<" + name;
  const std::string closing = "</" + name + ">";
  const std::size_t root = svg.find("<svg");
  if (root == std::string::npos) return texts;
  for (std::size_t at = svg.find(opening, root); at != std::string::npos;
       at = svg.find(opening, at + 1)) {
    const char after = svg[at + opening.size()];
    // Only a complete tag name counts: a search for "text" passes over "<textPath". What is
    // collected is raw markup, with escapes and nested tags left as written.
    if (after != '>' && after != ' ') continue;
    const std::size_t start = svg.find('>', at) + 1;
    const std::size_t end = svg.find(closing, start);
    if (end == std::string::npos) break;
    texts.push_back(svg.substr(start, end - start));
  }
  return texts;
}

std::string StyleValue(const std::string& style, const std::string& name) {
  std::size_t at = 0;
  while ((at = style.find(name + ":", at)) != std::string::npos) {
    // The property has to start the style or follow a separator. A search for "width" in
    // "stroke-width:2;width:5" finds a '-' before its first hit, moves on and returns "5".
    if (at == 0 || style[at - 1] == ';' || style[at - 1] == ' ' || style[at - 1] == '"') break;
    at += name.size();
  }
  if (at == std::string::npos) return "";
  const std::size_t start = at + name.size() + 1;
  return style.substr(start, style.find(';', start) - start);
}

// Takes "#rrggbb", or cairo's "rgb(20%,40%,100%)", which becomes 51, 102, 255. The text "none"
// would come out as black and an empty text throws, so callers have to sort those out first.
std::array<int, 3> ColorOf(const std::string& text) {
  std::array<int, 3> color{};
  if (text.rfind("#", 0) == 0) {
    for (int i = 0; i < 3; ++i) color[i] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
    return color;
  }
  std::istringstream in(text.substr(4));
  for (int i = 0; i < 3; ++i) {
    double percent = 0;
    char skip = 0;
    in >> percent >> skip;  // the number, then '%'
    if (i < 2) in >> skip;  // ','
    color[i] = static_cast<int>(std::lround(percent * 2.55));
  }
  return color;
}

std::vector<std::string> PathData(const std::string& svg) {
  std::vector<std::string> paths;
  for (std::size_t at = svg.find("<path"); at != std::string::npos;
       at = svg.find("<path", at + 1)) {
    // A path without a d attribute still adds an empty string, so the results stay in step with
    // the path elements.
    paths.push_back(AttributeOf(svg.substr(at, svg.find('>', at) - at), "d"));
  }
  return paths;
}

// Counts the moves that are followed by some drawing. In "M 0 0 L 5 5 Z M 0 0" the last move draws
// nothing, so the count is 1; several moves in a row before a line also count once.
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

// Returns just those unfilled paths made wholly of separate "M x y L x y" pairs, one inner vector
// per path. "M 0 0 L 5 0 L 5 5" is left out entirely, because its second line does not begin with
// a move of its own.
std::vector<std::vector<Segment>> SvgLinePaths(const std::string& svg) {
  std::vector<std::vector<Segment>> paths;
  const std::string element = "<path style=\"fill:none;";
  for (std::size_t at = svg.find(element); at != std::string::npos;
       at = svg.find(element, at + 1)) {
    const std::size_t d = svg.find(" d=\"", at);
    if (d == std::string::npos) break;
    const std::size_t end = svg.find('"', d + 4);
    std::istringstream words(svg.substr(d + 4, end - d - 4));
    std::vector<Segment> segments;
    std::string m, l;
    Segment s;
    bool lines_only = true;
    while (words >> m) {
      if (m != "M" || !(words >> s.x1 >> s.y1 >> l >> s.x2 >> s.y2) || l != "L") {
        lines_only = false;
        break;
      }
      segments.push_back(s);
    }
    if (lines_only && !segments.empty()) paths.push_back(segments);
  }
  return paths;
}

// Boxes that merely share an edge or a corner count as overlapping.
bool Overlaps(const PageBox& a, const PageBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::vector<Mark> CairoMarks(const std::string& svg) {
  std::vector<Mark> marks;
  std::istringstream lines(svg);
  std::string line;
  bool skipping = false;
  Mark* text = nullptr;
  while (std::getline(lines, line)) {
    // Symbols hold glyph outlines and clip paths hold limits; neither is painted where it is
    // defined, so their paths must not become marks.
    if (line.rfind("<symbol", 0) == 0 || line.rfind("<clipPath", 0) == 0) skipping = true;
    if (line.rfind("</symbol", 0) == 0 || line.rfind("</clipPath", 0) == 0) {
      skipping = false;
      continue;
    }
    if (skipping) continue;
    const std::string style = AttributeOf(line, "style");
    if (line.rfind("<rect", 0) == 0) {
      marks.push_back({'f', ColorOf(StyleValue(style, "fill")), 1});
    } else if (line.rfind("<path", 0) == 0) {
      // A fill then a stroke of the same path cairo writes as one path that does both.
      const int parts = DrawingSubPaths(AttributeOf(line, "d"));
      const std::string fill = StyleValue(style, "fill");
      const std::string stroke = StyleValue(style, "stroke");
      // The fill goes in before the stroke because that is the order in which they are painted.
      // Each gets the part count of the whole path.
      if (fill != "none") marks.push_back({'f', ColorOf(fill), parts});
      if (!stroke.empty() && stroke != "none") {
        marks.push_back(
            {'s', ColorOf(stroke), parts, std::stod(StyleValue(style, "stroke-width"))});
      }
    } else if (line.rfind("<g style=\"fill:", 0) == 0) {
      marks.push_back({'t', ColorOf(StyleValue(AttributeOf(line, "style"), "fill")), 0});
      // This points into the vector, so it holds only until another mark is added. The glyph lines
      // have to follow directly, and the closing tag clears it.
      text = &marks.back();
    } else if (text != nullptr && line.find("<use") != std::string::npos) {
      // Each use line is one glyph. The first one sets the position of the whole text, and the
      // rest only raise the count.
      if (text->parts++ == 0) {
        text->x = std::stod(AttributeOf(line, "x"));
        text->y = std::stod(AttributeOf(line, "y"));
      }
    } else if (line.rfind("</g>", 0) == 0) {
      text = nullptr;
    }
  }
  return marks;
}

// Follows group nesting with a stack, so each mark gets its reach and its clip in page
// coordinates, however deep it lies. `ink` measures a text's extent relative to its anchor point.
std::vector<Mark> WrittenMarks(const std::string& svg, const WordsInk& ink) {
  struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // The point goes through `by` first and through this matrix second, as an inner group's
    // transform does in SVG. With translate(10 0) outside and scale(2 2) inside, x = 3 becomes 6
    // and then 16.
    Matrix Then(const Matrix& by) const {
      return {a * by.a + c * by.b, b * by.a + d * by.b,     a * by.c + c * by.d,
              b * by.c + d * by.d, a * by.e + c * by.f + e, b * by.e + d * by.f + f};
    }
  };
  struct Group {
    Matrix matrix;
    // Already in page coordinates, so clips set under different transforms can be intersected
    // directly.
    PageBox clip;
  };
  // The page box of the user box (left, top) to (right, bottom) under `m`.
  const auto on_page = [](const Matrix& m, const PageBox& box) {
    // All four corners are carried over because a rotation can make any of them the extreme one.
    // The box starts inside out so that the first corner replaces every side.
    PageBox page{1e9, 1e9, -1e9, -1e9};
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
    PageBox box{1e9, 1e9, -1e9, -1e9};
    std::istringstream in(d);
    double x = 0, y = 0;
    const auto take = [&](double widen) {
      box = {std::min(box.left, x - widen), std::min(box.top, y - widen),
             std::max(box.right, x + widen), std::max(box.bottom, y + widen)};
    };
    char command = 0;
    while (in >> std::ws && in.peek() != EOF) {
      // Without a new letter the previous command stays in force, so further coordinate pairs
      // after an L are read as more lines.
      if (std::isalpha(in.peek())) in >> command;
      // Closing returns to a point the box already holds, so there is nothing to add.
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
          // The centre lies off the chord's midpoint, at right angles to it. From (5, 0) to (-5,
          // 0) with r = 5 the chord is 10, the offset 0 and the centre (0, 0). The max keeps
          // rounding on such a half turn from giving the root of a negative number. Start and end
          // must differ, since the chord's length is a divisor.
          const double chord = std::hypot(x - x0, y - y0);
          const double inward = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
          const double cx = (x0 + x) / 2 - inward * (y - y0) / chord;
          const double cy = (y0 + y) / 2 + inward * (x - x0) / chord;
          const double from = std::atan2(y0 - cy, x0 - cx);
          double to = std::atan2(y - cy, x - cx);
          // atan2 jumps from 180 to -180 degrees. An arc from 170 to -170 has to end at 190, or
          // the loop would miss the quarter point at 180.
          if (to < from) to += 2 * std::numbers::pi;
          const double end_x = x, end_y = y;
          // An arc's extremes are its ends and the quarter points between them. The half turn from
          // (5, 0) to (-5, 0) passes (0, 5), which neither end shows.
          for (double quarter = std::ceil(from / (std::numbers::pi / 2)) * std::numbers::pi / 2;
               quarter < to; quarter += std::numbers::pi / 2) {
            x = cx + r * std::cos(quarter);
            y = cy + r * std::sin(quarter);
            take(spread);
          }
          // `take` reads x and y, so the loop borrowed them; the next command has to start from
          // the arc's true end.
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
          // An unknown command fails the test but does not stop it; the box gathered so far is
          // returned.
          ADD_FAILURE() << "path command " << command;
          return box;
      }
    }
    return box;
  };
  std::vector<Group> groups = {Group{}};
  PageBox next_clip;
  std::vector<Mark> marks;
  std::istringstream lines(svg);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("<clipPath", 0) == 0) {
      // Placed under the matrix in force where the clip is defined. Ids are not looked up: a
      // clipping group uses the latest clip path before it.
      next_clip = on_page(groups.back().matrix, path_box(AttributeOf(line, "d"), 0));
    } else if (line.rfind("<g", 0) == 0) {
      // Starts as a copy of the enclosing group, so transform and clip are inherited and popping
      // restores the old state.
      Group group = groups.back();
      Matrix by;
      const std::string transform = AttributeOf(line, "transform");
      std::istringstream in(transform.substr(transform.find('(') + 1));
      // The numbers must be separated by spaces; a comma would end the read and leave the second
      // value 0. A group that has one of these transforms does not have its clip-path read.
      if (transform.rfind("translate", 0) == 0) {
        in >> by.e >> by.f;
      } else if (transform.rfind("rotate", 0) == 0) {
        double degrees = 0;
        in >> degrees;
        const double angle = degrees * std::numbers::pi / 180;
        by = {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
      } else if (transform.rfind("scale", 0) == 0) {
        in >> by.a >> by.d;
      } else if (!AttributeOf(line, "clip-path").empty()) {
        const PageBox& outer = group.clip;
        // A nested clip can only narrow the outer one, hence the larger left and top and the
        // smaller right and bottom.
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
      const bool stroked = AttributeOf(line, "fill") == "none";
      mark.kind = stroked ? 's' : 'f';
      mark.color = ColorOf(AttributeOf(line, stroked ? "stroke" : "fill"));
      mark.parts = DrawingSubPaths(AttributeOf(line, "d"));
      if (stroked) mark.width = std::stod(AttributeOf(line, "stroke-width"));
      // A stroke covers half its width on each side of the path. Widening happens before the
      // transform, so a scaled group scales the line's thickness too.
      mark.reach = on_page(groups.back().matrix, path_box(AttributeOf(line, "d"), mark.width / 2));
      mark.clip = groups.back().clip;
      marks.push_back(mark);
    } else if (line.rfind("<text", 0) == 0) {
      Mark mark{'t', ColorOf(AttributeOf(line, "fill")), 0};
      const std::size_t start = line.find('>') + 1;
      const std::string words = line.substr(start, line.rfind("</text>") - start);
      mark.parts = static_cast<int>(words.size());  // ASCII, apart from the escapes
      for (const char* escape : {"&lt;", "&gt;", "&amp;"}) {
        for (std::size_t at = 0; (at = words.find(escape, at)) != std::string::npos; ++at) {
          // Each escape stands for one character: "a&lt;b" is 6 bytes long, loses 3 and counts as
          // 3.
          mark.parts -= static_cast<int>(std::strlen(escape)) - 1;
        }
      }
      const double x = std::stod(AttributeOf(line, "x"));
      const double y = std::stod(AttributeOf(line, "y"));
      const Matrix& m = groups.back().matrix;
      // The anchor is moved to the page here, while the ink box below is added to the
      // untransformed anchor and then transformed as a whole, so rotated words get the right
      // reach.
      mark.x = m.a * x + m.c * y + m.e;
      mark.y = m.b * x + m.d * y + m.f;
      // The words' ink as `ink` measures it (the words are ASCII without escapes here).
      const PageBox around = ink(words, std::stod(AttributeOf(line, "font-size")),
                                 !AttributeOf(line, "font-weight").empty());
      mark.reach =
          on_page(m, {x + around.left, y + around.top, x + around.right, y + around.bottom});
      mark.clip = groups.back().clip;
      marks.push_back(mark);
    }
  }
  return marks;
}

}  // namespace twl::testkit
