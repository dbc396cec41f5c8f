// The makers both editions share: the spin, the winding list and player, the pin positions and
// the design's code.
#include "export/makers/makers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "export/design/design_summary.h"
#include "export/design/pin_spacing.h"
#include "export/design/true_circle.h"
#include "export/machine/pin_positions.h"
#include "export/options/picture_options.h"
#include "export/screen/spin_animation.h"
#include "export/screen/spin_gif.h"
#include "export/template/template_fit.h"
#include "export/winding/machine_steps.h"
#include "export/winding/thread_budget.h"
#include "export/winding/winding_files.h"
#include "export/winding/winding_list.h"
#include "export/winding/winding_player.h"

namespace twl::exporter {

namespace {

// The budget's warning about the rim.
void NoteRim(const ExportJob& job, const WindingList& list, const ThreadBudget& budget) {
  // RimWarning is asked only when jumps run along the rim; with other jump settings no note is
  // added, whatever the list holds.
  if (budget.options.jumps != JumpThread::kAlongRim) return;
  const std::string warning = RimWarning(list, budget);
  if (!warning.empty()) job.notes.push_back({job.design.name, warning, true});
}

// The check comes before the list because the code below dereferences the optional diameter.
// MakeListCsv and MakeListText share this path, so both report a bad diameter and the rim in the
// same way.
Result<WindingList> ListOf(const ExportJob& job) {
  Done diameter = DiameterGiven(job);
  if (!diameter) return diameter.failure();
  const ExportOptions& options = job.options;
  WindingList list = BuildWindingList(job.chords, PaletteColors(options.palette), *options.diameter,
                                      options.order);
  // This budget serves the note alone; the callers build their own from the same list and options
  // when they write the file.
  NoteRim(job, list, BudgetOf(list, options.budget));
  return list;
}

// What keeps the pins from being drilled and nailed: holes or nails touching their neighbours
// among the pins given, said with the smallest diameter that works; "" when nothing does.
std::string PinsProblem(const MachinePins& pins, const ExportOptions& options) {
  // The gap is measured among the pins actually given. With --used-pins a hole too wide for two
  // adjacent pins can still pass if the design never uses such a pair.
  const int gap = ClosestGap(pins.pins);
  const double spacing = GapSpacing(pins.diameter_mm, gap);
  const std::string who = options.used_pins ? "the pins used" : "neighbouring pins";
  std::vector<std::string> problems;
  double widest = 0;
  const auto check = [&](const std::optional<Length>& given, const std::string& what) {
    // A width equal to the spacing counts as a problem: 5 mm holes on pins 5 mm apart touch, and
    // 4.9 mm ones pass. A width that was not given is skipped.
    if (!given || given->mm < spacing) return;
    problems.push_back(what + " of " + FormatLength(given->mm, given->unit) +
                       " touch or overlap: " + who + " stand " +
                       FormatLength(spacing, given->unit) + " apart");
    // The wider of the offending holes and nails is kept, so the one diameter suggested at the end
    // suits both.
    widest = std::max(widest, given->mm);
  };
  check(options.hole_diameter, "holes");
  check(options.nail_diameter, "nails");
  if (problems.empty()) return "";
  std::string said = "the board cannot be built: " + problems.front();
  for (std::size_t i = 1; i < problems.size(); ++i) said += ", and " + problems[i];
  const LengthUnit unit = options.diameter->unit;
  // DiameterForGap gives the size at which the widest item would just touch, which the check above
  // still refuses. The factor lifts it past that point, 1000 mm becoming 1000.001 mm, and rounding
  // up in the diameter's own unit keeps the printed figure from falling back below it.
  return said + "; the smallest diameter that works is " +
         FormatLength(RoundedUp(DiameterForGap(widest, gap) * (1 + 1e-6), unit), unit);
}

// A board that cannot be built is refused; with --force it is made, with a warning.
Done RefusedUnlessForced(const ExportJob& job, const std::string& problem) {
  // An empty problem means success, so callers can pass the text straight in without testing it
  // first.
  if (problem.empty()) return {};
  if (job.options.force) {
    // The empty name makes this a note on the export as a whole, not on the design or the output.
    job.notes.push_back({"", problem, true});
    return {};
  }
  return Failed(problem + " (--force writes it all the same)");
}

// The pins `job` asks for, with their holes, numbers and board.
Result<MachinePins> PinsOf(const ExportJob& job) {
  // Everything below relies on this check: the diameter is dereferenced here and again in
  // PinsProblem, which takes its unit for the suggestion.
  Done diameter = DiameterGiven(job);
  if (!diameter) return diameter.failure();
  const ExportOptions& options = job.options;
  MachinePins pins = AllPins(options.diameter->mm);
  // The used pins replace the full circle before PinsProblem runs, so the spacing is judged on the
  // pins that will be written.
  if (options.used_pins) pins.pins = job.used_pins;
  if (options.hole_diameter) pins.hole_mm = options.hole_diameter->mm;
  pins.numbers = options.numbers;
  pins.guides = options.guides;
  if (options.board_diameter) {
    pins.board_mm = options.board_diameter->mm;
    // Holes are centred on the pin circle, so half a hole sticks out on each side and one whole
    // hole diameter is added. A 600 mm circle with 4 mm holes reaches 604 mm.
    const double inside = pins.diameter_mm + pins.hole_mm.value_or(0);
    // The board must be strictly larger: 604 mm is refused in that case. This refusal does not go
    // through RefusedUnlessForced, so --force does not lift it.
    if (!(*pins.board_mm > inside)) {
      const LengthUnit unit = options.board_diameter->unit;
      return Failed("a board of " + FormatLength(*pins.board_mm, unit) +
                    " does not hold the pins: it must be larger than " +
                    FormatLength(inside, unit) +
                    (pins.hole_mm ? " (the pin circle and its holes)" : " (the pin circle)"));
    }
  }
  const Done buildable = RefusedUnlessForced(job, PinsProblem(pins, options));
  if (!buildable) return buildable.failure();
  return pins;
}

}  // namespace

DesignTitle TitleOf(const LoadedDesign& design) {
  // The code may be empty for a design that cannot be coded; PrintCode refuses such a design,
  // while titles carry the empty code along.
  return {design.name, DesignCodeOf(design.winding), DescribeDesign(design.winding)};
}

Made FileOf(std::string bytes) {
  Made made;
  made.bytes = std::move(bytes);
  return made;
}

Done DiameterGiven(const ExportJob& job) {
  return CheckDiameter(job.options.diameter);
}

Done CheckTemplateBoard(const ExportJob& job, const TemplateOptions& options) {
  // The spacing warning is noted before the board is judged, so it is among the job's notes even
  // when the template is then refused.
  const std::string warning = SpacingWarning(options);
  if (!warning.empty()) job.notes.push_back({"", warning, true});
  return RefusedUnlessForced(job, TemplateProblem(options));
}

Result<Made> MakeSpinGif(const ExportJob& job) {
  const ExportOptions& options = job.options;
  const Result<SpinAnimation> made =
      SpinOf(job.design.winding, job.chords, PaletteColors(options.palette), options.delay_units,
             options.four_by_three);
  // A spin that cannot be made is blamed on the design, while a failure to encode it further down
  // is blamed on the output.
  if (!made) return FailedAbout(job.design.name, made.message());
  const SpinAnimation& spin = *made;
  if (!spin.still_note.empty()) job.notes.push_back({job.design.name, spin.still_note});
  if (!spin.short_pause_note.empty()) job.notes.push_back({options.output, spin.short_pause_note});
  Result<std::string> bytes = SpinGifBytes(spin.raster, spin.frames);
  if (!bytes) return FailedAbout(options.output, bytes.message());
  return FileOf(std::move(*bytes));
}

Result<Made> MakeListCsv(const ExportJob& job) {
  Result<WindingList> list = ListOf(job);
  if (!list) return list.failure();
  return FileOf(WindingCsv(*list, BudgetOf(*list, job.options.budget)));
}

Result<Made> MakeListText(const ExportJob& job) {
  Result<WindingList> list = ListOf(job);
  if (!list) return list.failure();
  return FileOf(WindingText(*list, BudgetOf(*list, job.options.budget), TitleOf(job.design)));
}

Result<Made> MakePlayerHtml(const ExportJob& job) {
  const ExportOptions& options = job.options;
  // A diameter is optional here, so DiameterGiven is not called and a player without one is still
  // made.
  PlayerOptions player;
  player.colors = PaletteColors(options.palette);
  player.order = options.order;
  player.diameter = options.diameter;
  player.budget = options.budget;
  // The thread is counted only on a circle of a size.
  if (options.diameter) {
    // This list exists to find the rim warning; PlayerHtml gets the chords and the options, not
    // the list.
    const WindingList list =
        BuildWindingList(job.chords, player.colors, *options.diameter, options.order);
    NoteRim(job, list, BudgetOf(list, options.budget));
  }
  return FileOf(PlayerHtml(job.chords, TitleOf(job.design), player));
}

Result<Made> MakePinsCsv(const ExportJob& job) {
  Result<MachinePins> pins = PinsOf(job);
  if (!pins) return pins.failure();
  return FileOf(PinPositionsCsv(*pins));
}

Result<Made> MakePinsDxf(const ExportJob& job) {
  Result<MachinePins> pins = PinsOf(job);
  if (!pins) return pins.failure();
  return FileOf(PinPositionsDxf(*pins));
}

Result<Made> MakePinsSvg(const ExportJob& job) {
  Result<MachinePins> pins = PinsOf(job);
  if (!pins) return pins.failure();
  return FileOf(PinPositionsSvg(*pins));
}

// The winding for a machine: the winding list's order (as `list` with the same options).
Result<WindingList> MachineListOf(const ExportJob& job) {
  const ExportOptions& options = job.options;
  // Without a diameter the list is built on a circle of 1000 mm instead of being refused, as
  // ListOf would do. No rim note is made on this path either.
  const Length diameter = options.diameter.value_or(Length{1000, LengthUnit::kMillimetre});
  return BuildWindingList(job.chords, PaletteColors(options.palette), diameter, options.order);
}

Result<Made> MakeGcode(const ExportJob& job) {
  Result<WindingList> list = MachineListOf(job);
  if (!list) return list.failure();
  const ExportOptions& options = job.options;
  MachineOptions machine;
  machine.axis = options.axis;
  machine.feed = options.feed;
  machine.hook = options.hook;
  // The list looks alike whether its diameter was given or filled in by MachineListOf, so the
  // G-code writer is told which it was.
  machine.has_diameter = options.diameter.has_value();
  return FileOf(MachineGcode(*list, BudgetOf(*list, options.budget), TitleOf(job.design), machine));
}

Result<Made> MakeGcodeCsv(const ExportJob& job) {
  Result<WindingList> list = MachineListOf(job);
  if (!list) return list.failure();
  return FileOf(MachineStepsCsv(*list));
}

Result<Made> PrintCode(const ExportJob& job) {
  const std::string code = DesignCodeOf(job.design.winding);
  // An empty code is how DesignCodeOf reports a design outside the code's limits, so it becomes an
  // error instead of a blank line.
  if (code.empty()) {
    return FailedAbout(
        job.design.name,
        "has no design code: its colour count is not 1..16 or a colour is not 0..15");
  }
  Made made;
  // The code goes into the printed text and not the bytes, so nothing is put under the output's
  // name.
  made.printed = code + "\n";
  return made;
}

}  // namespace twl::exporter
