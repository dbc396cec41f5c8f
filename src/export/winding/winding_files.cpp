// The winding list's CSV and text.
#include "export/winding/winding_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "export/design/color_names.h"
#include "export/design/true_circle.h"
#include "platform/machine/ega_colors.h"

namespace twl::exporter {

namespace {

// Turns a finished winding list and its thread budget into two documents: comma-separated rows for
// programs and a laid-out text for people. Neither function changes its arguments; chord lengths,
// totals and the budget arrive worked out in millimetres and are converted to the diameter's unit
// as they are printed, while the rim length of a single jump is worked out here. Both pair
// list.colors[i] with budget.colors[i], so the budget has to belong to the same list and hold its
// colours in the same order. In the CSV, the header and the four row builders share one column
// layout and must change together.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// %g drops trailing zeros, so 10 gives "10%" and 7.5 gives "7.5%"; the doubled sign in the format
// prints one percent sign.
std::string Percent(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g%%", value);
  return text;
}

// "157 of the 628 pins wound round; the most thread ends at one pin: 30 (pins 5, 121, ...)".
std::string PinLoadLine(const PinLoads& loads) {
  const std::vector<int> busiest = loads.BusiestPins();
  std::string line =
      std::to_string(loads.UsedPins().size()) + " of the " + std::to_string(kPins) +
      " pins wound round; the most thread ends at one pin: " + std::to_string(loads.Most());
  // With no busiest pin the sentence ends here, so no empty brackets are printed.
  if (busiest.empty()) return line;
  constexpr std::size_t kNamed = 6;
  line += busiest.size() == 1 ? " (pin " : " (pins ";
  for (std::size_t i = 0; i < busiest.size() && i < kNamed; ++i) {
    line += (i > 0 ? ", " : "") + std::to_string(busiest[i]);
  }
  // The rest are counted instead of named: with 9 equally busy pins, six are listed and " and 3
  // more" follows.
  if (busiest.size() > kNamed) line += " and " + std::to_string(busiest.size() - kNamed) + " more";
  return line + ")";
}

}  // namespace

// Builds the whole file in one string: the header, a row per step, a row per colour, the design
// row, then the used pins. Lengths carry no unit in the cells, because the column names hold it.
std::string WindingCsv(const WindingList& list, const ThreadBudget& budget) {
  const LengthUnit unit = list.diameter.unit;
  const std::string u(UnitName(unit));
  const auto in_unit = [unit](double mm) { return Number(InUnit(mm, unit)); };
  // Decides whether a chord row's rim cell can be filled: when a jump cuts the thread instead,
  // nothing runs along the rim and the cell stays empty.
  const bool rim = budget.options.jumps == JumpThread::kAlongRim;
  const double radius = list.diameter.mm / 2;
  // The header names 22 columns, so each kind of row below needs 21 commas, counting those for
  // empty cells. A new column has to be added here, in the chord and pin rows, and in budget_cells
  // or the rows that call it.
  std::string csv = "record,step,pass,position,attribute,colour,from_pin,to_pin,length_" + u +
                    ",thread_change,jump_from_pin,chords,jumps,colour_name,rim_" + u +
                    ",threads,wraps,wraps_" + u + ",reserve_" + u + ",total_" + u +
                    ",spools,tails_" + u + "\n";
  for (const WindingStep& s : list.steps) {
    // The three commas after jump_from_pin step over chords and jumps, which belong to the total
    // rows, to reach colour_name. The seven at the end leave threads to tails empty, as those are
    // known per colour and not per chord.
    csv +=
        "chord," + std::to_string(s.step) + "," + std::to_string(s.pass) + "," +
        std::to_string(s.position) + "," + std::to_string(s.attribute) + "," + HexColor(s.rgb) +
        "," + std::to_string(s.from_pin) + "," + std::to_string(s.to_pin) + "," +
        in_unit(s.length_mm) + "," + (s.thread_change ? "1" : "0") + "," +
        (s.jump_from_pin ? std::to_string(*s.jump_from_pin) : "") + ",,," +
        std::string(ColorName(s.value)) + "," +
        (s.jump_from_pin && rim ? in_unit(RimLength(*s.jump_from_pin, s.from_pin, radius)) : "") +
        ",,,,,,,\n";
  }
  // Fills the last eight columns, from rim to tails, for both the colour rows and the design row.
  // Without the spool option the spools cell is empty and not 0, but its comma stays so that tails
  // keeps its place.
  const auto budget_cells = [&](const ColorBudget& b) {
    return in_unit(b.rim_mm) + "," + std::to_string(b.threads) + "," + std::to_string(b.wraps) +
           "," + in_unit(b.wraps_mm) + "," + in_unit(b.reserve_mm) + "," + in_unit(b.total_mm) +
           "," + (budget.options.spool ? std::to_string(b.spools) : "") + "," + in_unit(b.tails_mm);
  };
  for (std::size_t i = 0; i < list.colors.size(); ++i) {
    const ColorTotal& c = list.colors[i];
    csv += "colour,,,," + std::to_string(c.attribute) + "," + HexColor(c.rgb) + ",,," +
           in_unit(c.length_mm) + ",,," + std::to_string(c.chords) + "," + std::to_string(c.jumps) +
           "," + std::string(ColorName(c.value)) + "," + budget_cells(budget.colors[i]) + "\n";
  }
  // The design row has no attribute, colour or pins, hence the run of commas up to the length. It
  // is the one row that gives a total in the thread_change column, where chord rows hold 1 or 0.
  csv += "design,,,,,,,," + in_unit(list.length_mm) + "," + std::to_string(list.thread_changes) +
         ",," + std::to_string(list.steps.size()) + "," + std::to_string(list.jumps) + ",," +
         budget_cells(budget.design) + "\n";
  // Pin rows reuse the chords column for thread ends. A chord has two ends, so a reader summing
  // that column must first filter by record, or the pins' counts mix with the colours' and the
  // design's.
  for (const int pin : list.pin_loads.UsedPins()) {
    csv += "pin,,,,,," + std::to_string(pin) + ",,,,," +
           std::to_string(list.pin_loads.EndsAt(pin)) + ",,,,,,,,,,\n";
  }
  return csv;
}

// Writes the summary, the table of thread per colour, the numbered chords and the pin loads, in
// that order. Most lines after the summary pass through one shared buffer before being added to
// the text.
std::string WindingText(const WindingList& list, const ThreadBudget& budget,
                        const DesignTitle& title) {
  const LengthUnit unit = list.diameter.unit;
  const std::string u(UnitName(unit));
  // Three forms of a length: `length` is for running text, `long_length` adds metres or yards for
  // whole threads, and `fixed` gives a bare number for aligned columns. Wherever `fixed` is used,
  // the unit has to be named nearby, as the two headings do with `u`.
  const auto length = [unit](double mm) { return FormatLength(mm, unit); };
  const auto fixed = [unit](double mm) { return FixedLength(mm, unit); };
  const auto long_length = [unit](double mm) { return LongLength(mm, unit); };
  std::string text = "Winding list of " + title.name + "\n";
  text += "628 pins on a circle of " + length(list.diameter.mm) +
          ", pin 1 at the top, numbered clockwise\n";
  if (!title.code.empty()) text += "Design code " + title.code + ": " + title.description + "\n";
  text += std::to_string(list.steps.size()) + " chords, " + long_length(list.length_mm) +
          " of thread in the chords, " + std::to_string(list.thread_changes) + " thread changes, " +
          std::to_string(list.jumps) + " jumps\n";
  const BudgetOptions& o = budget.options;
  text += BudgetLine(budget, unit) + "\n";
  // The warning concerns thread carried along the rim, so it is asked for in that mode alone; an
  // empty answer means there is nothing to print.
  if (o.jumps == JumpThread::kAlongRim) {
    const std::string rim = RimWarning(list, budget);
    if (!rim.empty()) text += "Warning: " + rim + "\n";
  }
  text += PinLoadLine(list.pin_loads) + "\n\n";
  // The std::string is needed here: the literal and the chosen text are both character pointers,
  // which cannot be added to each other.
  text += std::string("Thread per colour (") +
          (o.jumps == JumpThread::kAlongRim ? "jumps carried along the rim"
                                            : "a jump cuts the thread for a new start") +
          ", " + length(o.wrap_mm) + " a wrap round a pin, reserve " + Percent(o.reserve_percent) +
          "; lengths in " + u + "):\n";
  // Shared by the table, the chords and the pins. Each use overwrites the last, so the text must
  // be taken out before the next snprintf; a line longer than the buffer would be cut short,
  // losing its line end.
  char line[400];
  // The widths here must equal those in `row` for the columns to line up. The optional "  spools"
  // is 8 characters wide, the same as "  %6d" below.
  std::snprintf(line, sizeof line, "  %-6s %-7s %-15s %6s %6s %7s %6s %12s %10s %10s %10s %12s%s\n",
                "colour", "", "name", "chords", "jumps", "threads", "wraps", "chords", "rim",
                "wraps", "reserve", "total", o.spool ? "  spools" : "");
  text += line;
  const auto row = [&](const std::string& color, const std::string& hex, const std::string& name,
                       const ColorBudget& b) {
    // The c_str() pointers into temporary strings stay valid until the whole call has ended, which
    // is long enough for snprintf to copy them.
    std::snprintf(line, sizeof line, "  %-6s %-7s %-15s %6d %6d %7d %6d %12s %10s %10s %10s %12s",
                  color.c_str(), hex.c_str(), name.c_str(), b.chords, b.jumps, b.threads, b.wraps,
                  fixed(b.chords_mm).c_str(), fixed(b.rim_mm).c_str(), fixed(b.wraps_mm).c_str(),
                  fixed(b.reserve_mm).c_str(), fixed(b.total_mm).c_str());
    // Copied out before the spool count is printed into the same buffer.
    std::string out = line;
    if (o.spool) {
      std::snprintf(line, sizeof line, "  %6d", b.spools);
      out += line;
    }
    return out + "\n";
  };
  for (std::size_t i = 0; i < list.colors.size(); ++i) {
    const ColorTotal& c = list.colors[i];
    text += row(std::to_string(c.attribute), HexColor(c.rgb), std::string(ColorName(c.value)),
                budget.colors[i]);
  }
  // The hex and name cells are empty, but their widths still pad them, so the totals stand under
  // the colours' numbers.
  text += row("all", "", "", budget.design);
  if (o.tail_mm > 0)
    text += "The totals hold a tail of " + length(o.tail_mm) + " at each of the " +
            std::to_string(budget.design.threads) +
            " thread starts: " + fixed(budget.design.tails_mm) + " " + u + "\n";
  text +=
      "\nChords in winding order (a jump: the colour's thread last ended elsewhere; lengths in " +
      u + "):\n";
  // RimLength takes the radius in millimetres; `fixed` converts its result to the unit afterwards.
  const double radius = list.diameter.mm / 2;
  for (const WindingStep& s : list.steps) {
    std::string jump;
    // Stays empty unless the thread has to move. After an end at pin 50 and a start at pin 80, it
    // reads "[jump from pin 50: ...", followed by the rim length or by the words for a cut.
    if (s.jump_from_pin) {
      jump =
          "  [jump from pin " + std::to_string(*s.jump_from_pin) +
          (o.jumps == JumpThread::kAlongRim
               ? ": " + fixed(RimLength(*s.jump_from_pin, s.from_pin, radius)) + " along the rim]"
               : ": cut, start anew]");
    }
    std::snprintf(line, sizeof line,
                  "%7d  pass %5d  colour %2d %s %-15s  pin %3d -> %3d  %10s%s%s\n", s.step, s.pass,
                  s.attribute, HexColor(s.rgb).c_str(), std::string(ColorName(s.value)).c_str(),
                  s.from_pin, s.to_pin, fixed(s.length_mm).c_str(),
                  s.thread_change ? "  [change thread]" : "", jump.c_str());
    text += line;
  }
  text += "\nThread ends at each pin wound round (one a chord's end; a nail holds them all):\n";
  const std::vector<int> used = list.pin_loads.UsedPins();
  constexpr std::size_t kPerLine = 6;
  for (std::size_t i = 0; i < used.size(); ++i) {
    // Each line starts at its margin: the lines that start with a space are the chords'.
    std::snprintf(line, sizeof line, "%spin %3d: %4d", i % kPerLine == 0 ? "" : "  ", used[i],
                  list.pin_loads.EndsAt(used[i]));
    text += line;
    // Ends the line after six pins or at the last pin. With 8 pins the breaks fall after the sixth
    // and the eighth; with exactly 6 both conditions hold at once and still give one break.
    if (i % kPerLine == kPerLine - 1 || i + 1 == used.size()) text += "\n";
  }
  return text;
}

}  // namespace twl::exporter
