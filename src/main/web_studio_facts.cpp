// The studio's facts beside its picture: a design's passes and colours, and the numbers the
// winding list of `twl-export list` starts with (its chords and their thread, the thread changes
// and jumps, the thread to wind it, the pins wound round), on a circle of the diameter the
// maker's tools name, made by the list's own code.
#include <cstdlib>
#include <cstring>
#include <string>

#include "export/design/lengths.h"
#include "export/design/walked_chords.h"
#include "export/options/picture_options.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"
#include "export/winding/winding_summary.h"
#include "model/design_code.h"
#include "model/design_record.h"
#include "model/variations.h"

namespace {

char* PageString(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Problem(const std::string& why) {
  return "{\"problem\":" + Quoted(why) + "}";
}

// The facts of `code` in `palette` on a circle of `diameter`, as JSON.
std::string FactsOf(const char* code, int palette, const char* diameter) {
  using namespace twl::exporter;
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record) return Problem(record.message());
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design) || !twl::IsDrawnDesign(design)) {
    return Problem("TWL draws another design in its place, or none");
  }
  const twl::WindingDesign winding{design};
  const twl::Outcome<twl::ChordWalk> walk = twl::ChordWalk::Of(winding);
  const twl::Outcome<std::vector<WalkedChord>> chords = WalkAllChords(winding);
  if (!walk || !chords) return Problem("its chord walk fails");
  const std::optional<Length> length = ParseLength(diameter);
  if (!length) {
    return Problem("the pin circle \"" + std::string(diameter) +
                   "\" is no length (such as 500mm, 50cm or 20in)");
  }
  if (const twl::Done fits = CheckDiameter(length); !fits) {
    return Problem("the pin circle " + fits.message());
  }
  const WindingList list =
      BuildWindingList(*chords, PaletteColors(palette), *length, WindingOrder::kWalk);
  std::string lines;
  for (const std::string& line : WindingSummary(list, BudgetOf(list, BudgetOptions{}))) {
    lines += (lines.empty() ? "" : ",") + Quoted(line);
  }
  return "{\"passes\":" + std::to_string(walk->PassCount()) +
         ",\"chords\":" + std::to_string(list.steps.size()) +
         ",\"colours\":" + std::to_string(list.colors.size()) +
         ",\"pins\":" + std::to_string(list.pin_loads.UsedPins().size()) +
         ",\"diameter\":" + Quoted(FormatLength(length->mm, length->unit)) + ",\"lines\":[" +
         lines + "]}";
}

}  // namespace

extern "C" {

// The facts of the design `code` in palette `palette` with its thread measured on a circle of
// `diameter` ("500mm"): {"passes", "chords", "colours" (wound), "pins" (wound round),
// "diameter", "lines" (the winding list's summary lines)}, or {"problem": why}.
char* twl_studio_facts(const char* code, int palette, const char* diameter) {
  return PageString(FactsOf(code, palette, diameter));
}
}
