// The page's explorer and gallery: the variations of a design (the same list, in the same order,
// as the export's contact sheet), and a design's thumbnail drawn by the thumbnail rule the sheet
// draws its cells by. Pure calls on design codes: none waits or touches the running program, so
// the page may make them while TWL is suspended in a wait or between passes of a drawing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/screen/design_thumbnail.h"
#include "model/design_code.h"
#include "model/design_fields.h"
#include "model/design_record.h"
#include "model/palette_table.h"
#include "model/share_address.h"
#include "model/variations.h"
#include "page_string.h"
#include "platform/machine/screen.h"

namespace {

// The design `code` stands for, loaded as G loads a file's numbers, or the failure that says why
// TWL would not draw it as it stands.
twl::Result<twl::DesignState> DrawnDesignOf(const char* code) {
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record) return record.failure();
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design)) return twl::Failed("its numbers do not fit TWL's");
  if (!twl::IsDrawnDesign(design)) {
    return twl::Failed("TWL draws another design in its place, or none");
  }
  return design;
}

// The colour values of palette `number` (1..3; another number is the standard palette).
twl::Screen::Palette PaletteColors(int number) {
  const auto& values = twl::PaletteValues(number);
  twl::Screen::Palette colors{};
  for (std::size_t a = 0; a < colors.size(); ++a) {
    colors[a] = static_cast<std::uint8_t>(values[a]);
  }
  return colors;
}

// What a variation changed, in a tile's words: "index 13", "rotations 101", "colours turned",
// "one-line".
std::string ChangeWords(const twl::Variation& variation) {
  const auto number = [&variation]() {
    std::ostringstream out;
    out.precision(6);
    out << variation.value;
    return out.str();
  };
  switch (variation.varied) {
    case twl::VariedValue::kIndex:
      return "index " + number();
    case twl::VariedValue::kLength1:
      return "length 1 " + number();
    case twl::VariedValue::kLength2:
      return "length 2 " + number();
    case twl::VariedValue::kRotations:
      return "rotations " + number();
    case twl::VariedValue::kColors:
      return variation.value == 1 ? "colours turned" : "colours turned by " + number();
    case twl::VariedValue::kColorSwap:
      return "colours " + number() + " and " +
             std::to_string(static_cast<int>(variation.value) + 1) + " swapped";
    case twl::VariedValue::kType:
      break;
  }
  return std::string(twl::KindWords(variation.design.DesignType));
}

}  // namespace

extern "C" {

// "" when `code` is a design TWL draws as it stands, else why not.
char* twl_code_problem(const char* code) {
  const twl::Result<twl::DesignState> design = DrawnDesignOf(code);
  return PageString(design ? "" : design.message());
}

// The address that shares `code` in palette `palette` on the page `page`.
char* twl_share_address(const char* page, const char* code, int palette) {
  return PageString(twl::ShareAddress(page, code, palette));
}

// The codes of up to `count` variations of the design `code`, each followed by a tab, what it
// changed ("index 13") and "\n", in the order the contact sheet lays them out
// (DefaultVariations); "" when `code` is no design TWL draws.
char* twl_explore_codes(const char* code, int count) {
  const twl::Result<twl::DesignState> design = DrawnDesignOf(code);
  std::string codes;
  if (design) {
    for (const twl::Variation& variation : twl::DefaultVariations(*design, count)) {
      codes += twl::CodeOfDesign(variation.design) + "\t" + ChangeWords(variation) + "\n";
    }
  }
  return PageString(codes);
}

// The thumbnail of the design `code` in palette `palette` at `width` x `height`, bytes R, G, B,
// A into `rgba` (width x height x 4 bytes): 1, or 0 with `rgba` untouched when the code is no
// design TWL draws.
int twl_explore_thumbnail(const char* code, int palette, int width, int height,
                          std::uint8_t* rgba) {
  const twl::Result<twl::DesignState> design = DrawnDesignOf(code);
  if (!design || width <= 0 || height <= 0) return 0;
  // The scratch screen on the heap: it is larger than the module's stack.
  const auto screen = std::make_unique<twl::Screen>();
  const std::optional<std::vector<std::uint32_t>> pixels = twl::DesignThumbnail(
      *design, PaletteColors(palette), width, height, twl::PixelOrder::kRgba, *screen);
  if (!pixels) return 0;
  std::memcpy(rgba, pixels->data(), pixels->size() * sizeof(std::uint32_t));
  return 1;
}
}
