// The page's studio: the rules of a design's fields as data (the one table the designer's ranges
// come from), a design code made from the fields a person sets (or, for each field, why not),
// and the screen-exact drawing of a design a few passes at a time, so the page draws the largest
// designs between its display frames and shows exactly what `twl-export screen` writes, and its
// spin as TWL turns the colours (the export's rotation cycle). Pure
// calls on design codes, never the running program, so the page may make them while TWL waits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/options/picture_options.h"
#include "export/screen/design_thumbnail.h"
#include "export/screen/spin_frames.h"
#include "export/screen/stepwise_screen.h"
#include "export/text/json_text.h"
#include "model/design_code.h"
#include "model/design_fields.h"
#include "model/design_record.h"
#include "model/palette_table.h"
#include "page_string.h"

namespace {

std::string Number(double value) {
  std::ostringstream out;
  out.precision(9);
  out << value;
  return out.str();
}

// A field's value as typed: NaN for anything but a whole decimal number.
double TypedNumber(const std::string& text) {
  if (text.empty()) return std::nan("");
  char* stop = nullptr;
  const double value = std::strtod(text.c_str(), &stop);
  return *stop == '\0' ? value : std::nan("");
}

std::string FieldsJson(const twl::DesignFields& fields) {
  std::string colors;
  for (const int color : fields.colors)
    colors += (colors.empty() ? "" : ",") + std::to_string(color);
  return std::string("{\"type\":\"") + twl::KindLetter(fields.kind) +
         "\",\"length1\":" + Number(fields.length1) + ",\"length2\":" + Number(fields.length2) +
         ",\"rotations\":" + Number(fields.rotations) + ",\"index\":" + Number(fields.index) +
         ",\"colours\":[" + colors + "]}";
}

}  // namespace

extern "C" {

// The studio's rules: the design types (letter, words), each number field (name, words, range,
// whole or not, the types using it), the colour list's bounds and each palette (number, name,
// its colours as "#RRGGBB" by attribute), as JSON.
char* twl_studio_rules() {
  std::string json = "{\"types\":[";
  for (std::size_t i = 0; i < twl::kDrawnKinds.size(); ++i) {
    const twl::DesignKind kind = twl::kDrawnKinds[i];
    json += std::string(i ? "," : "") + "{\"letter\":\"" + twl::KindLetter(kind) +
            "\",\"name\":" + twl::exporter::JsonString(twl::KindWords(kind)) + "}";
  }
  json += "],\"fields\":[";
  bool first = true;
  for (const twl::FieldRule& rule : twl::DesignFieldRules()) {
    std::string types;
    for (const twl::DesignKind kind : twl::kDrawnKinds) {
      if (twl::FieldUsedBy(rule, kind)) types += twl::KindLetter(kind);
    }
    json += std::string(first ? "" : ",") + "{\"name\":" + twl::exporter::JsonString(rule.name) +
            ",\"label\":" + twl::exporter::JsonString(rule.label) +
            ",\"lowest\":" + Number(rule.lowest) + ",\"highest\":" + Number(rule.highest) +
            ",\"whole\":" + (rule.whole ? "true" : "false") +
            ",\"types\":" + twl::exporter::JsonString(types) + "}";
    first = false;
  }
  json += "],\"colours\":{\"lowest\":" + std::to_string(twl::kLowestAttribute) +
          ",\"highest\":" + std::to_string(twl::kHighestAttribute) +
          ",\"most\":" + std::to_string(twl::kColorPositions) + "},\"palettes\":[";
  for (int number = 1; number <= twl::kPaletteCount; ++number) {
    const auto pixels = twl::PaletteRgb(number);
    std::string colors;
    for (const std::uint32_t pixel : pixels) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(pixel));
      colors += std::string(colors.empty() ? "" : ",") + twl::exporter::JsonString(hex);
    }
    json += std::string(number > 1 ? "," : "") + "{\"number\":" + std::to_string(number) +
            ",\"name\":" +
            twl::exporter::JsonString(twl::kPaletteNames[static_cast<std::size_t>(number - 1)]) +
            ",\"colours\":[" + colors + "]}";
  }
  return PageString(json + "]}");
}

// The fields of the design `code` as JSON ({"type":"T","length1":120,...,"colours":[6,8]}), or
// {"problem":"why"} for a code that is no design.
char* twl_studio_fields(const char* code) {
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record)
    return PageString("{\"problem\":" + twl::exporter::JsonString(record.message()) + "}");
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design)) {
    return PageString("{\"problem\":\"its numbers do not fit TWL's\"}");
  }
  return PageString(FieldsJson(twl::FieldsOfDesign(design)));
}

// The design code the fields make: `text` is the type letter, the four numbers as typed
// (length1, length2, rotations, index) and the colour codes, one per line. JSON:
// {"code":"T-...","problems":{}} when TWL draws it, else {"code":"","problems":{"NAME":"why"}}
// with every field that does not fit ("design" when the numbers fit but TWL would not draw it).
char* twl_studio_code(const char* text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines.resize(std::max<std::size_t>(lines.size(), 5));
  twl::DesignFields fields;
  std::string problems;
  const auto problem = [&problems](std::string_view name, const std::string& why) {
    problems += std::string(problems.empty() ? "" : ",") + twl::exporter::JsonString(name) + ":" +
                twl::exporter::JsonString(why);
  };
  bool known = false;
  for (const twl::DesignKind kind : twl::kDrawnKinds) {
    if (lines[0] == std::string(1, twl::KindLetter(kind))) {
      fields.kind = kind;
      known = true;
    }
  }
  if (!known) problem("type", "is triangle, one-line or two-line");
  const std::vector<twl::FieldRule>& rules = twl::DesignFieldRules();
  double* values[] = {&fields.length1, &fields.length2, &fields.rotations, &fields.index};
  for (std::size_t i = 0; i < rules.size(); ++i) {
    *values[i] = TypedNumber(lines[i + 1]);
    if (!known || !twl::FieldUsedBy(rules[i], fields.kind)) continue;
    const twl::Done fits = twl::CheckField(rules[i], *values[i]);
    if (!fits) problem(rules[i].name, fits.message());
  }
  for (std::size_t i = 5; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const double color = TypedNumber(lines[i]);
    fields.colors.push_back(std::isfinite(color) && color == std::floor(color) &&
                                    std::abs(color) < 1000
                                ? static_cast<int>(color)
                                : -1);
  }
  if (const twl::Done colors = twl::CheckColors(fields.colors); !colors) {
    problem("colours", colors.message());
  }
  std::string code;
  if (problems.empty()) {
    const twl::Result<twl::DesignState> design = twl::DesignOfFields(fields);
    if (design) {
      code = twl::EncodeDesignCode(twl::RecordOf(*design)).value_or("");
    } else {
      problem("design", "TWL draws another design in its place, or none");
    }
  }
  return PageString("{\"code\":" + twl::exporter::JsonString(code) + ",\"problems\":{" + problems +
                    "}}");
}

// A drawing of the design `code` the page draws a few passes at a time and ends with
// twl_studio_end; 0 when the code is no design TWL draws as it stands.
twl::StepwiseScreen* twl_studio_start(const char* code) {
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record) return nullptr;
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design)) return nullptr;
  return twl::StepwiseScreen::Start(design).release();
}

// Draws up to `passes` more passes of `drawing`: the passes drawn so far, or -1 when the walk
// failed.
int twl_studio_draw(twl::StepwiseScreen* drawing, int passes) {
  if (!drawing->Draw(passes)) return -1;
  return drawing->passes_drawn();
}

int twl_studio_pass_count(const twl::StepwiseScreen* drawing) {
  return drawing->pass_count();
}

// The drawing's screen through palette `palette`, 640 x 350 bytes R, G, B, A into `rgba`.
void twl_studio_pixels(const twl::StepwiseScreen* drawing, int palette, std::uint8_t* rgba) {
  drawing->Rgba(palette, reinterpret_cast<std::uint32_t*>(rgba));
}

// The drawing's screen through the 16 colour values at `colors` (a palette a spin has turned),
// 640 x 350 bytes R, G, B, A into `rgba`.
void twl_studio_recolor(const twl::StepwiseScreen* drawing, const std::uint8_t* colors,
                        std::uint8_t* rgba) {
  twl::Screen::Palette palette{};
  std::memcpy(palette.data(), colors, palette.size());
  drawing->Rgba(palette, reinterpret_cast<std::uint32_t*>(rgba));
}

// The spin of `code` in palette `palette` as TWL turns its colours: {"start": the 16 colour
// values, "writes": [[attribute, colour value], ...] of one full cycle}, each write followed by
// one pause; {"problem": why} when the design does not spin.
char* twl_studio_spin(const char* code, int palette) {
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  twl::DesignState design;
  if (!record || !twl::LoadRecord(*record, design)) {
    return PageString("{\"problem\":\"no design\"}");
  }
  const twl::exporter::ColorValues colors = twl::exporter::PaletteColors(palette);
  const auto cycle = twl::exporter::RotationCycle(twl::WindingDesign{design}, colors);
  if (!cycle) return PageString("{\"problem\":\"its colours do not turn\"}");
  std::string json = "{\"start\":[";
  for (std::size_t a = 0; a < colors.size(); ++a) {
    json += (a ? "," : "") + std::to_string(colors[a]);
  }
  json += "],\"writes\":[";
  bool first = true;
  for (const twl::exporter::PaletteWrite& write : *cycle) {
    json += std::string(first ? "" : ",") + "[" + std::to_string(write.attribute) + "," +
            std::to_string(write.color) + "]";
    first = false;
  }
  return PageString(json + "]}");
}

// The drawing's thumbnail through the 16 colour values at `colors` at `width` x `height`, by the
// sheet's thumbnail rule, bytes R, G, B, A into `rgba` (a gallery tile as it spins).
void twl_studio_thumbnail(const twl::StepwiseScreen* drawing, const std::uint8_t* colors, int width,
                          int height, std::uint8_t* rgba) {
  twl::Screen::Palette palette{};
  std::memcpy(palette.data(), colors, palette.size());
  const std::vector<std::uint32_t> pixels = twl::ScreenThumbnail(
      drawing->screen().pixels(), palette, width, height, twl::PixelOrder::kRgba);
  std::memcpy(rgba, pixels.data(), pixels.size() * sizeof(std::uint32_t));
}

void twl_studio_end(twl::StepwiseScreen* drawing) {
  delete drawing;
}
}
