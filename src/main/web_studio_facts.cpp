// The studio's facts beside its picture: a design's passes and colours, and the numbers the
// winding list of `twl-export list` starts with (its chords and their thread, the thread changes
// and jumps, the thread to wind it, the pins wound round), on a circle of the diameter the
// maker's tools name, made by the list's own code.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "export/design/lengths.h"
#include "export/design/walked_chords.h"
#include "export/options/picture_options.h"
#include "export/text/json_text.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_list.h"
#include "export/winding/winding_summary.h"
#include "model/design_code.h"
#include "model/design_record.h"
#include "model/variations.h"
#include "page_string.h"

namespace {

std::string Problem(const std::string& why) {
  return "{\"problem\":" + twl::exporter::JsonString(why) + "}";
}

}  // namespace

// The facts of a design being made a few passes at a time: its walk, and the winding list
// made from the chords walked so far; or why there are none.
struct StudioFacts {
  std::string problem;  // JSON, when the design has no facts
  std::optional<twl::ChordWalk> walk;
  std::optional<twl::exporter::WindingListBuilder> builder;
  int per_position = 1;
  int passes_walked = 0;
};

namespace {

// The facts of `code` in `palette` on a circle of `diameter`, started: no pass walked yet.
std::unique_ptr<StudioFacts> StartFacts(const char* code, int palette, const char* diameter) {
  using namespace twl::exporter;
  auto facts = std::make_unique<StudioFacts>();
  const twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(code);
  if (!record) {
    facts->problem = Problem(record.message());
    return facts;
  }
  twl::DesignState design;
  if (!twl::LoadRecord(*record, design) || !twl::IsDrawnDesign(design)) {
    facts->problem = Problem("TWL draws another design in its place, or none");
    return facts;
  }
  const twl::WindingDesign winding{design};
  twl::Outcome<twl::ChordWalk> walk = twl::ChordWalk::Of(winding);
  if (!walk) {
    facts->problem = Problem("its chord walk fails");
    return facts;
  }
  const std::optional<Length> length = ParseLength(diameter);
  if (!length) {
    facts->problem = Problem("the pin circle \"" + std::string(diameter) +
                             "\" is no length (such as 500mm, 50cm or 20in)");
    return facts;
  }
  if (const twl::Done fits = CheckDiameter(length); !fits) {
    facts->problem = Problem("the pin circle " + fits.message());
    return facts;
  }
  facts->per_position = ChordsPerPosition(*winding.mode());
  const std::size_t expected = static_cast<std::size_t>(walk->PassCount()) *
                               static_cast<std::size_t>(std::max<int>(design.ColorCount, 0)) *
                               static_cast<std::size_t>(facts->per_position);
  facts->walk.emplace(std::move(*walk));
  facts->builder.emplace(PaletteColors(palette), *length, expected);
  return facts;
}

// Walks up to `passes` more passes into the list: true when every pass is walked (or there
// are no facts to make).
bool StepFacts(StudioFacts& facts, int passes) {
  if (!facts.problem.empty()) return true;
  twl::ChordWalk& walk = *facts.walk;
  for (int i = 0; i < passes && facts.passes_walked < walk.PassCount(); ++i) {
    const int pass = facts.passes_walked + 1;
    int in_pass = 0;
    const twl::Status walked = walk.WalkPass([&](const twl::Chord& chord) {
      facts.builder->Add({chord, pass, in_pass / facts.per_position + 1});
      ++in_pass;
    });
    if (!walked) {
      facts.problem = Problem("its chord walk fails");
      return true;
    }
    facts.passes_walked = pass;
  }
  return facts.passes_walked >= walk.PassCount();
}

// The facts once every pass is walked, as JSON.
std::string FactsJson(StudioFacts& facts) {
  using namespace twl::exporter;
  if (!facts.problem.empty()) return facts.problem;
  const WindingList list = facts.builder->Take();
  std::string lines;
  for (const std::string& line : WindingSummary(list, BudgetOf(list, BudgetOptions{}))) {
    lines += (lines.empty() ? "" : ",") + twl::exporter::JsonString(line);
  }
  return "{\"passes\":" + std::to_string(facts.walk->PassCount()) +
         ",\"chords\":" + std::to_string(list.steps.size()) +
         ",\"colours\":" + std::to_string(list.colors.size()) +
         ",\"pins\":" + std::to_string(list.pin_loads.UsedPins().size()) + ",\"diameter\":" +
         twl::exporter::JsonString(FormatLength(list.diameter.mm, list.diameter.unit)) +
         ",\"lines\":[" + lines + "]}";
}

}  // namespace

extern "C" {

// The facts of the design `code` in palette `palette` with its thread measured on a circle of
// `diameter` ("500mm"): {"passes", "chords", "colours" (wound), "pins" (wound round),
// "diameter", "lines" (the winding list's summary lines)}, or {"problem": why}.
char* twl_studio_facts(const char* code, int palette, const char* diameter) {
  const std::unique_ptr<StudioFacts> facts = StartFacts(code, palette, diameter);
  StepFacts(*facts, facts->walk ? facts->walk->PassCount() : 0);
  return PageString(FactsJson(*facts));
}

// The same facts made a few passes at a time: twl_studio_facts_step walks up to `passes` more
// (1 once all are walked), twl_studio_facts_take gives the JSON once they are, and
// twl_studio_facts_end lets them go.
StudioFacts* twl_studio_facts_start(const char* code, int palette, const char* diameter) {
  return StartFacts(code, palette, diameter).release();
}

int twl_studio_facts_step(StudioFacts* facts, int passes) {
  return StepFacts(*facts, passes) ? 1 : 0;
}

char* twl_studio_facts_take(StudioFacts* facts) {
  return PageString(FactsJson(*facts));
}

void twl_studio_facts_end(StudioFacts* facts) {
  delete facts;
}
}
