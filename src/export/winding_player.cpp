// Filling the winding player's page with a design.
#include "export/winding_player.h"

#include <algorithm>
#include <cstdio>

#include "export/colour_names.h"
#include "export/player_page.h"
#include "export/true_circle.h"
#include "platform/ega_colors.h"

namespace twl::exporter {

namespace {

// Turns a walked design into one JSON object and sets it into a ready-made HTML page. PlayerHtml
// writes title, diameter, colours and chords in turn and takes the last member, the thread budget,
// from Budget, which builds its own winding list from the same chords and options. Text values
// pass through JsonString, so they can break neither the JSON nor the script element around it.
// The page must contain kDataElement character for character, since its closing {} marks where the
// object goes.
constexpr std::string_view kDataElement = "<script id=\"design\" type=\"application/json\">{}";

// Without a diameter the list is built from a default Length and the rows still carry their length
// fields; "lengths" is then false, which marks them as not based on a given size.
std::string Budget(const std::vector<WalkedChord>& chords, const PlayerOptions& options) {
  const Length diameter = options.diameter.value_or(Length{});
  const WindingList list = BuildWindingList(chords, options.colors, diameter, WindingOrder::kWalk);
  const ThreadBudget budget = BudgetOf(list, options.budget);
  const LengthUnit unit = diameter.unit;
  const auto length = [unit](double mm) { return JsonString(FixedLength(mm, unit)); };
  // One shape serves the single colours and the design's total alike, so a field added here
  // appears in both.
  const auto row = [&](const ColourBudget& b) {
    return "{\"attribute\":" + std::to_string(b.attribute) +
           ",\"chords\":" + std::to_string(b.chords) + ",\"jumps\":" + std::to_string(b.jumps) +
           ",\"threads\":" + std::to_string(b.threads) + ",\"wraps\":" + std::to_string(b.wraps) +
           ",\"chords_length\":" + length(b.chords_mm) + ",\"rim\":" + length(b.rim_mm) +
           ",\"wraps_length\":" + length(b.wraps_mm) + ",\"reserve\":" + length(b.reserve_mm) +
           ",\"total\":" + length(b.total_mm) + ",\"spools\":" + std::to_string(b.spools) + "}";
  };
  std::string note;
  if (options.diameter) {
    const BudgetOptions& o = options.budget;
    char percent[32];
    // %g drops trailing zeros: 10.0 gives 10% and 12.5 gives 12.5%.
    std::snprintf(percent, sizeof percent, "%g%%", o.reserve_percent);
    note = "To wind it takes " + LongLength(budget.design.total_mm, unit) + " of thread" +
           (o.spool ? ", " + std::to_string(budget.design.spools) + " spools of " +
                          FormatLength(o.spool->mm, o.spool->unit)
                    : "") +
           (o.jumps == JumpThread::kAlongRim ? "; jumps carried along the rim"
                                             : "; a jump cuts the thread for a new start") +
           ", " + FormatLength(o.wrap_mm, unit) + " a wrap round a pin" +
           (o.tail_mm > 0 ? ", a tail of " + FormatLength(o.tail_mm, unit) + " at each thread start"
                          : "") +
           ", reserve " + percent + ".";
  } else {
    note = "Give twl-export player a --diameter for the thread each colour takes.";
  }
  std::string json = "{\"lengths\":" + std::string(options.diameter ? "true" : "false") +
                     ",\"unit\":" + JsonString(std::string(UnitName(unit))) +
                     ",\"spool\":" + (options.budget.spool ? "true" : "false") +
                     ",\"note\":" + JsonString(note) + ",\"colours\":[";
  for (std::size_t i = 0; i < budget.colours.size(); ++i) {
    json += (i ? "," : "") + row(budget.colours[i]);
  }
  return json + "],\"design\":" + row(budget.design) + "}";
}

}  // namespace

// The result includes its own quotes, so callers join it in as a complete value. Bytes from 0x80
// up pass unchanged, which keeps UTF-8 text whole.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte is negative and would count as below 0x20; the unsigned
    // value prevents that.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      default:
        if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

std::string PlayerHtml(const std::vector<WalkedChord>& chords, const DesignTitle& title,
                       const PlayerOptions& options) {
  std::string data = "{\"name\":" + JsonString(title.name) + ",\"code\":" + JsonString(title.code) +
                     ",\"description\":" + JsonString(title.description);
  data += ",\"diameter\":" +
          (options.diameter ? JsonString(FormatLength(options.diameter->mm, options.diameter->unit))
                            : std::string("null"));
  data += ",\"order\":";
  data += options.order == WindingOrder::kByColour ? "\"colour\"" : "\"walk\"";
  data += ",\"colours\":[";
  // An entry's place in this array is the attribute by which the chords refer to it.
  for (std::size_t a = 0; a < 16; ++a) {
    const int value = options.colors[a];
    data += (a ? "," : "") + std::string("{\"rgb\":") + JsonString(HexColour(EgaToRgb(value))) +
            ",\"name\":" + JsonString(std::string(ColourName(value))) + "}";
  }
  int passes = 0;
  for (const WalkedChord& c : chords) passes = std::max(passes, c.pass);
  data += "],\"passes\":" + std::to_string(passes) + ",\"chords\":[";
  std::string numbers;
  numbers.reserve(chords.size() * 20);
  // Each chord adds five bare numbers to one flat array, so chord i starts at index 5 * i. The
  // mask keeps the attribute within the sixteen colours above: 18 becomes 2.
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const WalkedChord& c = chords[i];
    if (i) numbers += ',';
    numbers += std::to_string(RealPin(c.chord.start_pin)) + "," +
               std::to_string(RealPin(c.chord.end_pin)) + "," +
               std::to_string(c.chord.attribute & 15) + "," + std::to_string(c.pass) + "," +
               std::to_string(c.position);
  }
  data += numbers + "],\"budget\":" + Budget(chords, options) + "}";

  std::string page(PlayerPage());
  const std::size_t at = page.find(kDataElement);
  // Only the two braces are replaced, so the opening tag stays. If the element was not found, the
  // page is returned without a design.
  if (at != std::string::npos) page.replace(at + kDataElement.size() - 2, 2, data);
  return page;
}

}  // namespace twl::exporter
