// Filling the winding player's page with a design.
#include "export/winding/winding_player.h"

#include <algorithm>
#include <cstdio>

#include "export/design/color_names.h"
#include "export/winding/player_page.h"
#include "export/winding/player_steps.h"

namespace twl::exporter {

namespace {

// Fills a ready-made HTML page with one design. PlayerHtml builds the winding list in both orders,
// gathers titles, caption, steps and the thread table into one JSON object, and puts it where this
// element's closing "{}" stands in the page. The marker must therefore match the page's text
// exactly and keep "{}" as its last two characters. Without a diameter the table leaves out its
// lengths and counts chords and jumps alone.
constexpr std::string_view kDataElement = "<script id=\"design\" type=\"application/json\">{}";

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) json += (i ? "," : "") + JsonString(texts[i]);
  return json + "]";
}

// The thread table as the page shows it: its head, and a row of cells for each colour (with
// the colour of its chip) and one for the whole design, and the note above it.
std::string Budget(const WindingList& list, const ColorValues& colors,
                   const PlayerOptions& options) {
  const ThreadBudget budget = BudgetOf(list, options.budget);
  const LengthUnit unit = list.diameter.unit;
  const std::string u(UnitName(unit));
  // Without a diameter there is no real circle to measure, so the length columns go, and the
  // spools with them. The head and the row cells test the same two flags in the same order, which
  // keeps each cell under its heading.
  const bool lengths = options.diameter.has_value();
  const bool spools = lengths && options.budget.spool;
  std::vector<std::string> head = {"colour", "chords", "jumps"};
  if (lengths) {
    head.insert(head.end(),
                {"chords " + u, "rim " + u, "wraps " + u, "reserve " + u, "total " + u});
  }
  if (spools) head.push_back("spools");
  const auto row = [&](const std::string& rgb, const std::string& name, const ColorBudget& b) {
    std::vector<std::string> cells = {name, std::to_string(b.chords), std::to_string(b.jumps)};
    if (lengths) {
      for (const double mm : {b.chords_mm, b.rim_mm, b.wraps_mm, b.reserve_mm, b.total_mm}) {
        cells.push_back(FixedLength(mm, unit));
      }
    }
    if (spools) cells.push_back(std::to_string(b.spools));
    // The design's row has no colour of its own, so an empty rgb becomes a JSON null and not an
    // empty string.
    return "{\"rgb\":" + (rgb.empty() ? std::string("null") : JsonString(rgb)) +
           ",\"cells\":" + JsonStrings(cells) + "}";
  };
  std::string note;
  if (lengths) {
    const BudgetOptions& o = options.budget;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%g%%", o.reserve_percent);
    note = BudgetLine(budget, unit) +
           (o.jumps == JumpThread::kAlongRim ? "; jumps carried along the rim"
                                             : "; a jump cuts the thread for a new start") +
           ", " + FormatLength(o.wrap_mm, unit) + " a wrap round a pin" +
           (o.tail_mm > 0 ? ", a tail of " + FormatLength(o.tail_mm, unit) + " at each thread start"
                          : "") +
           ", reserve " + percent + ".";
  } else {
    note = "Give twl-export player a --diameter for the thread each colour takes.";
  }
  std::string json =
      "{\"note\":" + JsonString(note) + ",\"head\":" + JsonStrings(head) + ",\"rows\":[";
  for (const ColorBudget& b : budget.colors) {
    const int value = colors[static_cast<std::size_t>(b.attribute)];
    // The comma can follow each colour's row because the "all" row always comes after. With no
    // colours, "all" is the single row and the array is still valid.
    json += row(HexColor(b.rgb), std::string(ColorName(value)), b) + ",";
  }
  return json + row("", "all", budget.design) + "]}";
}

}  // namespace

std::string PlayerHtml(const std::vector<WalkedChord>& chords, const DesignTitle& title,
                       const PlayerOptions& options) {
  // The lists need some diameter to be built; when none was given a default Length stands in, and
  // the caption and the thread table then show no lengths.
  const Length diameter = options.diameter.value_or(Length{});
  // The same lists as `twl-export list` and `twl-export list --by-colour`.
  const WindingList walk = BuildWindingList(chords, options.colors, diameter, WindingOrder::kWalk);
  const WindingList by_color =
      BuildWindingList(chords, options.colors, diameter, WindingOrder::kByColor);
  // The fallback goes into the heading and the page title, while the "name" field keeps the
  // design's own name, even if empty.
  const std::string name = title.name.empty() ? "TWL design" : title.name;
  std::string caption =
      (title.code.empty() ? "" : "Design code " + title.code + ": ") + title.description +
      (options.diameter ? "; circle " + FormatLength(options.diameter->mm, options.diameter->unit)
                        : "");
  // The rim's warning stands above the steps, where the person winding reads it first.
  if (options.diameter && options.budget.jumps == JumpThread::kAlongRim) {
    // The walk list serves for both orders: sorting by colour keeps each colour's chords in walk
    // order, so its jumps and lengths are the same in either list. Only the thread changes can
    // differ.
    const std::string rim = RimWarning(walk, BudgetOf(walk, options.budget));
    if (!rim.empty()) caption += ". Warning: " + rim;
  }
  // Starts at 1, so a design without chords still reports one pass.
  int passes = 1;
  for (const WalkedChord& c : chords) passes = std::max(passes, c.pass);
  std::string data = "{\"name\":" + JsonString(title.name) + ",\"code\":" + JsonString(title.code) +
                     ",\"heading\":" + JsonString(name) + ",\"caption\":" + JsonString(caption) +
                     ",\"title\":" + JsonString(name + " - winding player");
  data += ",\"order\":";
  data += options.order == WindingOrder::kByColor ? "\"colour\"" : "\"walk\"";
  data += ",\"passes\":" + std::to_string(passes) + "," +
          PlayerStepsJson(walk, by_color, options.colors, options.budget.jumps) +
          ",\"budget\":" + Budget(walk, options.colors, options) + "}";

  std::string page(PlayerPage());
  const std::size_t at = page.find(kDataElement);
  // Steps past the element's opening tag and replaces just the two characters "{}" with the data.
  // If the marker is not in the page, the page is returned as it stands, without the design.
  if (at != std::string::npos) page.replace(at + kDataElement.size() - 2, 2, data);
  return page;
}

}  // namespace twl::exporter
