// Writing the vector drawing as SVG text.
#include "export/drawing/svg_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "export/drawing/sans_widths.h"
#include "export/text/xml_text.h"

namespace twl::exporter {

namespace {

// A number as SVG takes it: to a ten-thousandth of a millimetre, without trailing zeros.
std::string Num(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string number = text;
  // Zeros are trimmed only behind a decimal point, so a whole number keeps its own: 12.5000
  // becomes 12.5, while 100.0000 loses its zeros and then the bare point, giving 100.
  if (number.find('.') != std::string::npos) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
  }
  // A tiny negative such as -0.00001 prints as -0.0000 and trims to -0, which is written as plain
  // 0.
  return number == "-0" ? "0" : number;
}

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

SvgDrawing::SvgDrawing(double width_mm, double height_mm)
    : width_mm_(width_mm), height_mm_(height_mm) {
  Begin();
}

// Run by the constructor and by NewPage. One default State is left on the stack, which the setters
// need for states_.back(); clips_ and pages_ carry on from page to page.
void SvgDrawing::Begin() {
  const std::string w = Num(width_mm_);
  const std::string h = Num(height_mm_);
  page_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h +
          "mm\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"DejaVu Sans, sans-serif\">\n";
  states_.assign(1, State{});
  EndPath();
}

void SvgDrawing::SetColor(double red, double green, double blue) {
  // Clamping holds a part to two hex digits, so the seven characters and the terminator fill text
  // exactly. For example 0.5 gives 127.5, rounds to 128 and is written 80.
  const auto part = [](double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", part(red), part(green), part(blue));
  states_.back().color = text;
}

void SvgDrawing::SetLineWidth(double width) {
  states_.back().line_width = width;
}

void SvgDrawing::SetLineCap(LineCap cap) {
  states_.back().cap = cap;
}

void SvgDrawing::SetDash(std::span<const double> dashes) {
  states_.back().dashes.assign(dashes.begin(), dashes.end());
}

void SvgDrawing::SetFillRule(FillRule rule) {
  states_.back().rule = rule;
}

// Coordinates are absolute. Arc passes a space as the command, because its point completes an A
// command already in path_.
void SvgDrawing::Point(char command, double x, double y) {
  path_ += command;
  path_ += Num(x) + " " + Num(y);
  x_ = x;
  y_ = y;
  has_point_ = true;
}

void SvgDrawing::MoveTo(double x, double y) {
  Point('M', x, y);
  start_x_ = x;
  start_y_ = y;
}

void SvgDrawing::LineTo(double x, double y) {
  // Without a current point the line becomes a move. Arc relies on this after NewSubPath to begin
  // a sub-path instead of joining the previous one.
  if (!has_point_) {
    MoveTo(x, y);
  } else {
    Point('L', x, y);
  }
}

// An end before the start is brought forward by whole turns: from 0 to -pi/2 becomes 0 to 3pi/2.
// Equal angles yield no arc pieces, just the line or move to the start point.
void SvgDrawing::Arc(double cx, double cy, double radius, double from, double to) {
  // As cairo takes the angles: the end at or after the start, at most two turns on.
  if (to < from) to = from + std::fmod(to - from, kTurn) + kTurn;
  while (to - from > 2 * kTurn) to -= kTurn;
  LineTo(cx + radius * std::cos(from), cy + radius * std::sin(from));
  // Pieces of at most half a turn, which a path arc draws without doubt of its way round.
  const int pieces = static_cast<int>(std::ceil((to - from) / std::numbers::pi - 1e-12));
  // A full circle makes two half-turn pieces, since SVG draws nothing for an arc that ends where
  // it starts. The 1e-12 above keeps rounding error from adding a third. The last flag, 1, sweeps
  // towards increasing angles.
  for (int piece = 1; piece <= pieces; ++piece) {
    const double angle = from + (to - from) * piece / pieces;
    path_ += "A" + Num(radius) + " " + Num(radius) + " 0 0 1";
    Point(' ', cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
}

void SvgDrawing::Rectangle(double x, double y, double width, double height) {
  MoveTo(x, y);
  path_ += "h" + Num(width) + "v" + Num(height) + "h" + Num(-width) + "Z";
  x_ = x;
  y_ = y;
}

void SvgDrawing::NewSubPath() {
  // The path text stays, so the sub-paths before and after are stroked or filled together.
  has_point_ = false;
}

void SvgDrawing::ClosePath() {
  if (!has_point_) return;
  path_ += "Z";
  x_ = start_x_;
  y_ = start_y_;
}

void SvgDrawing::EndPath() {
  path_.clear();
  has_point_ = false;
}

void SvgDrawing::Stroke() {
  const State& state = states_.back();
  if (!path_.empty()) {
    page_ += "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"" + state.color +
             "\" stroke-width=\"" + Num(state.line_width) + "\"";
    if (state.cap == LineCap::kRound) page_ += " stroke-linecap=\"round\"";
    // Cairo's default miter limit is 10 but SVG's is 4, so it is written out to keep sharp corners
    // alike.
    page_ += " stroke-miterlimit=\"10\"";
    if (!state.dashes.empty()) {
      page_ += " stroke-dasharray=\"";
      for (std::size_t i = 0; i < state.dashes.size(); ++i) {
        page_ += (i == 0 ? "" : " ") + Num(state.dashes[i]);
      }
      page_ += "\"";
    }
    page_ += "/>\n";
  }
  EndPath();
}

void SvgDrawing::Fill() {
  const State& state = states_.back();
  if (!path_.empty()) {
    page_ += "<path d=\"" + path_ + "\" fill=\"" + state.color + "\"" +
             (state.rule == FillRule::kEvenOdd ? " fill-rule=\"evenodd\"" : "") + "/>\n";
  }
  EndPath();
}

void SvgDrawing::Clip() {
  // The number is never reset, so ids stay distinct even when several pages stand in one HTML
  // document. An empty path still makes a clip, one that hides everything drawn in its group.
  const std::string id = "twl-clip-" + std::to_string(++clips_);
  page_ += "<clipPath id=\"" + id + "\"><path d=\"" + path_ + "\"" +
           (states_.back().rule == FillRule::kEvenOdd ? " clip-rule=\"evenodd\"" : "") +
           "/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
  ++states_.back().groups;
  EndPath();
}

void SvgDrawing::Paint() {
  // The whole page, in the user space as it stands.
  const Matrix& m = states_.back().matrix;
  // The page corners are taken back through the inverse matrix, because the enclosing groups will
  // transform them again. After Translate(10, 20) and Scale(2, 2), det is 4 and corner (0, 0)
  // becomes (-5, -10). A zero det has no inverse, so nothing is painted.
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0) return;
  const auto user = [&](double x, double y) {
    const double px = x - m.e;
    const double py = y - m.f;
    return Num((m.d * px - m.c * py) / det) + " " + Num((m.a * py - m.b * px) / det);
  };
  page_ += "<path d=\"M" + user(0, 0) + "L" + user(width_mm_, 0) + "L" +
           user(width_mm_, height_mm_) + "L" + user(0, height_mm_) + "Z\" fill=\"" +
           states_.back().color + "\"/>\n";
}

void SvgDrawing::Save() {
  State state = states_.back();
  // The copy starts at zero because the groups already open belong to the outer state, whose own
  // Restore or NewPage closes them.
  state.groups = 0;
  states_.push_back(std::move(state));
}

void SvgDrawing::Restore() {
  // The bottom state must stay, so a Restore without a Save does nothing.
  if (states_.size() < 2) return;
  for (int group = 0; group < states_.back().groups; ++group) page_ += "</g>\n";
  states_.pop_back();
}

void SvgDrawing::Transform(const Matrix& by, const std::string& attribute) {
  State& state = states_.back();
  const Matrix m = state.matrix;
  // The new step is multiplied on the right, so it acts on points before the older ones, just as a
  // nested group does in SVG. Paint depends on this matrix matching the open groups.
  state.matrix = {m.a * by.a + m.c * by.b,       m.b * by.a + m.d * by.b,
                  m.a * by.c + m.c * by.d,       m.b * by.c + m.d * by.d,
                  m.a * by.e + m.c * by.f + m.e, m.b * by.e + m.d * by.f + m.f};
  page_ += "<g transform=\"" + attribute + "\">\n";
  ++state.groups;
}

void SvgDrawing::Translate(double dx, double dy) {
  Transform({1, 0, 0, 1, dx, dy}, "translate(" + Num(dx) + " " + Num(dy) + ")");
}

void SvgDrawing::Rotate(double angle) {
  Transform({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0},
            "rotate(" + Num(angle * 180 / std::numbers::pi) + ")");
}

void SvgDrawing::Scale(double sx, double sy) {
  // A scale of one changes nothing, so no group is opened for it.
  if (sx == 1 && sy == 1) return;
  Transform({sx, 0, 0, sy, 0, 0}, "scale(" + Num(sx) + " " + Num(sy) + ")");
}

void SvgDrawing::SetBold(bool bold) {
  states_.back().bold = bold;
}

TextExtents SvgDrawing::MeasureText(const std::string& text, double size) {
  return MeasureSansText(text, size, states_.back().bold);
}

void SvgDrawing::ShowText(const std::string& text, double x, double y, double size) {
  // The path goes first, so it is dropped even when the text is empty and nothing is written.
  EndPath();
  const State& state = states_.back();
  const double advance = MeasureSansText(text, size, state.bold).x_advance;
  if (text.empty() || !(advance > 0)) return;
  page_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(size) + "\"" +
           (state.bold ? " font-weight=\"bold\"" : "") + " textLength=\"" + Num(advance) +
           "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + state.color + "\">" + XmlText(text) +
           "</text>\n";
}

void SvgDrawing::NewPage() {
  // States left without a Restore are closed too, innermost first, so that the tags balance before
  // the svg element ends.
  while (!states_.empty()) {
    for (int group = 0; group < states_.back().groups; ++group) page_ += "</g>\n";
    states_.pop_back();
  }
  pages_.push_back(page_ + "</svg>");
  Begin();
}

std::string SvgFile(const std::string& page) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + page + "\n";
}

}  // namespace twl::exporter
