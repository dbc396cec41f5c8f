// The table of options and what each does with its value.
#include "export/option_table.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "export/design_source.h"
#include "export/pin_template.h"
#include "export/real_text.h"

namespace twl::exporter {

namespace {

// Folds a word's case so that the handlers below can compare it with lower-case literals. It works
// on its own copy, so v.text stays as typed for the messages that quote it.
std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for a negative value,
  // which a plain char can hold for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Accepts the text only when the number takes up all of it and is finite: ReadLeadingReal reports
// in used how far it read, so "300" passes and "300dpi", with 3 of 6 characters read, gives
// nothing.
std::optional<double> ParseNumber(const std::string& text) {
  std::size_t used = 0;
  const std::optional<double> value = ReadLeadingReal(text, used);
  if (!value || used != text.size() || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Reads a decimal int with no blanks or plus sign before it. "50" gives 50; "50.5" and "50x" stop
// early and give nothing, as do an empty text and a number too large for int. A minus sign is
// accepted, so callers that need a lower bound test it themselves.
std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: from_chars reports success for "12x" with value 12 and tells of the
  // leftover only through the stop pointer.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Puts the message in error and returns false, so that a handler can store the reason and fail in
// one return statement, also as the right side of an || whose left side is the success.
bool Refuse(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// What each option does with its value.

bool TakeOutput(const OptionValue& v, ExportOptions& o, std::string&) {
  o.output = v.text;
  return true;
}

// Stores the folded word without looking it up, so an unknown format name is not refused at this
// point.
bool TakeFormat(const OptionValue& v, ExportOptions& o, std::string&) {
  o.format_word = Lower(v.text);
  return true;
}

// The lookup's result is stored before it is tested, so a name that is not found also wipes out a
// demonstration set by an earlier --demo. Refuse runs only when the lookup found nothing, because
// || stops at a true left side.
bool TakeDemo(const OptionValue& v, ExportOptions& o, std::string& error) {
  o.demonstration = FindDemonstration(v.text);
  return o.demonstration || Refuse(error, "there is no demonstration \"" + v.text +
                                              "\" (1-4, CLASSIC1, ROTATE7, ROPE1, CLASSIC2)");
}

// Takes the whole numbers 1 to 3. "2" is stored as 2, while "0", "4" and "2.0" are refused and
// leave the earlier palette in place.
bool TakePalette(const OptionValue& v, ExportOptions& o, std::string& error) {
  const auto n = ParseWhole(v.text);
  // The test for an empty n has to come first, as the two comparisons read the value inside it.
  if (!n || *n < 1 || *n > 3) return Refuse(error, "palette \"" + v.text + "\" is not 1, 2 or 3");
  o.palette = *n;
  return true;
}

// Compares the text as typed, without folding its case, so "Screen" is refused although "screen"
// is taken.
bool TakeAspect(const OptionValue& v, ExportOptions& o, std::string& error) {
  if (v.text != "4:3" && v.text != "screen") {
    return Refuse(error, "aspect \"" + v.text + "\" is not 4:3 (or screen)");
  }
  // Only the two accepted words reach this line, so false here means "screen", which also undoes
  // an earlier "4:3".
  o.four_by_three = v.text == "4:3";
  return true;
}

// Keeps the whole Length, where margin and thread width keep just the millimetres. The length was
// read from the text before the handler is called; handlers of length options do not parse v.text.
bool TakeDiameter(const OptionValue& v, ExportOptions& o, std::string&) {
  o.diameter = v.length;
  return true;
}

// The shared end of --page and --paper, which both store their sheet in o.page. An unknown name
// leaves o.page empty, even if an earlier option had set it, and the message quotes the name as
// typed.
bool TakePaperSize(const std::string& name, ExportOptions& o, std::string& error) {
  o.page = FindPaper(name);
  return o.page || Refuse(error, "paper \"" + name +
                                     "\" is none of A4, A3, A2, A1, A0, Letter, Legal, Tabloid");
}

bool TakePage(const OptionValue& v, ExportOptions& o, std::string& error) {
  // A named size and "none" exclude each other, so the flag is cleared before the size is looked
  // up; otherwise an earlier "none" would stay set beside the new page.
  o.paper_none = false;
  return TakePaperSize(v.text, o, error);
}

// Takes "none" in any case, or else a paper name. The flag is written on every call, so in "none"
// followed by "A3" the later value wins.
bool TakePaper(const OptionValue& v, ExportOptions& o, std::string& error) {
  o.paper_none = Lower(v.text) == "none";
  // With "none" the lookup is skipped and o.page keeps whatever it held, so paper_none has to be
  // looked at before o.page.
  return o.paper_none || TakePaperSize(v.text, o, error);
}

// A flag carries no value, so the handler ignores its first parameter. It can only switch on:
// nothing in this table sets the field back to false.
bool TakeLandscape(const OptionValue&, ExportOptions& o, std::string&) {
  o.landscape = true;
  return true;
}

bool TakeMargin(const OptionValue& v, ExportOptions& o, std::string&) {
  o.margin_mm = v.length.mm;
  return true;
}

// Takes whole and fractional numbers alike, such as 300 or 299.5, and refuses text with anything
// after the number.
bool TakeDpi(const OptionValue& v, ExportOptions& o, std::string& error) {
  const auto n = ParseNumber(v.text);
  if (!n) return Refuse(error, "resolution \"" + v.text + "\" is not a number");
  o.dpi = *n;
  return true;
}

bool TakeThread(const OptionValue& v, ExportOptions& o, std::string&) {
  o.thread_width_mm = v.length.mm;
  return true;
}

// Black and white are accepted in any case; the folded copy serves the comparison and the message
// shows the user's own spelling.
bool TakeBackground(const OptionValue& v, ExportOptions& o, std::string& error) {
  const std::string word = Lower(v.text);
  if (word != "black" && word != "white") {
    return Refuse(error, "background \"" + v.text + "\" is not black or white");
  }
  // One bool is enough, because the check above has left just two possible words; "black" stores
  // false and so overrides an earlier "white".
  o.white_background = word == "white";
  return true;
}

bool TakePins(const OptionValue&, ExportOptions& o, std::string&) {
  o.show_pins = true;
  return true;
}

// Both ends of the range are accepted: 5 and 32767 pass, 4 and 32768 are refused. A fraction such
// as "7.5" fails in ParseWhole before the range is looked at.
bool TakeDelay(const OptionValue& v, ExportOptions& o, std::string& error) {
  const auto n = ParseWhole(v.text);
  if (!n || *n < 5 || *n > 32767) {
    return Refuse(error,
                  "delay \"" + v.text + "\" is not a whole number of delay units from 5 to 32767");
  }
  o.delay_units = *n;
  return true;
}

bool TakeMinSpacing(const OptionValue& v, ExportOptions& o, std::string&) {
  o.min_spacing_mm = v.length.mm;
  return true;
}

bool TakeAllPages(const OptionValue&, ExportOptions& o, std::string&) {
  o.all_pages = true;
  return true;
}

bool TakeUsedPins(const OptionValue&, ExportOptions& o, std::string&) {
  o.used_pins = true;
  return true;
}

// Accepts lengths above 0 and up to 100mm, with 100mm itself included. The value is stored only
// after the check, so a refusal leaves the earlier hole diameter.
bool TakeHoleDiameter(const OptionValue& v, ExportOptions& o, std::string& error) {
  // Written as not greater than zero, rather than as zero or less, so that a NaN is refused as
  // well: every ordered comparison with NaN is false.
  if (!(v.length.mm > 0) || v.length.mm > 100) {
    return Refuse(error, "the hole diameter must be a positive length of at most 100mm");
  }
  o.hole_diameter = v.length;
  return true;
}

bool TakeNumbers(const OptionValue&, ExportOptions& o, std::string&) {
  o.numbers = true;
  return true;
}

bool TakeBoardDiameter(const OptionValue& v, ExportOptions& o, std::string& error) {
  // The limit is in millimetres while the message gives metres: 100000mm is 100m, which is still
  // accepted.
  if (!(v.length.mm > 0) || v.length.mm > 100000) {
    return Refuse(error, "the board diameter must be a positive length of at most 100m");
  }
  o.board_diameter = v.length;
  return true;
}

// Zero is valid and means no strip; 2cm arrives as 20 and is stored as such. The message and the
// option's help spell the limit as 50mm, so a change of kMaxOverlapMm has to be made there too.
bool TakeOverlap(const OptionValue& v, ExportOptions& o, std::string& error) {
  // Both bounds stand inside one negation, so a value that fails either comparison, or a NaN that
  // fails both, is refused.
  if (!(v.length.mm >= 0 && v.length.mm <= kMaxOverlapMm)) {
    return Refuse(error, "overlap \"" + v.text + "\" is not a length from 0 to 50mm");
  }
  o.overlap_mm = v.length.mm;
  return true;
}

// Sets one of the winding orders; without the option the order keeps the default it has in
// ExportOptions.
bool TakeByColour(const OptionValue&, ExportOptions& o, std::string&) {
  o.order = WindingOrder::kByColour;
  return true;
}

// The wrap goes into the thread budget in millimetres. Zero is accepted, being the table's
// default, and only a negative length or a NaN is refused.
bool TakeWrap(const OptionValue& v, ExportOptions& o, std::string& error) {
  if (!(v.length.mm >= 0)) return Refuse(error, "the wrap round a pin must not be negative");
  o.budget.wrap_mm = v.length.mm;
  return true;
}

// The percent sign is optional: "10" and "10%" both store 10. Just one sign is removed, so "10%%"
// becomes "10%" and is refused by ParseNumber.
bool TakeReserve(const OptionValue& v, ExportOptions& o, std::string& error) {
  // A copy is cut rather than v.text, so that the message still shows the sign the user typed.
  std::string number = v.text;
  // The test for empty must precede back(), which is undefined on an empty string.
  if (!number.empty() && number.back() == '%') number.pop_back();
  const auto n = ParseNumber(number);
  if (!n || *n < 0 || *n > 1000) {
    return Refuse(error, "reserve \"" + v.text + "\" is not a percentage from 0 to 1000");
  }
  o.budget.reserve_percent = *n;
  return true;
}

bool TakeSpool(const OptionValue& v, ExportOptions& o, std::string& error) {
  // Unlike the wrap, a spool may not be zero, as no number of empty spools would hold a thread.
  if (!(v.length.mm > 0)) return Refuse(error, "a spool must hold a positive length");
  o.budget.spool = v.length;
  return true;
}

// Chooses how the budget counts the thread of a jump: carried along the rim or cut for a new
// start. The words are taken in any case.
bool TakeJumps(const OptionValue& v, ExportOptions& o, std::string& error) {
  const std::string word = Lower(v.text);
  if (word != "rim" && word != "cut") {
    return Refuse(error, "jumps \"" + v.text + "\" is not rim or cut");
  }
  // The check above leaves only "rim" and "cut", so the else branch can stand for "rim". A third
  // word would need a test here as well as in that check.
  o.budget.jumps = word == "cut" ? JumpThread::kCut : JumpThread::kAlongRim;
  return true;
}

// Only records the request; showing the usage and ending are left to the code that reads the
// options, and so it is with --version.
bool TakeHelp(const OptionValue&, ExportOptions& o, std::string&) {
  o.help = true;
  return true;
}

bool TakeVersion(const OptionValue&, ExportOptions& o, std::string&) {
  o.version = true;
  return true;
}

using K = ExportKind;
using V = ValueKind;
// Each of these constants is a set of commands with one bit pattern, so sets are joined with |.
// This one is used by --output and --format, the options of the commands that write a file in a
// chosen format.
constexpr CommandSet kWriters =
    CommandsOf({K::kScreen, K::kPicture, K::kSpin, K::kTemplate, K::kList, K::kPlayer, K::kPins});
// The code command is added here because it takes --help but neither --output nor --format. The
// set is built by hand, so a new command gets --help only once it is added here or to kWriters.
constexpr CommandSet kEvery = kWriters | CommandsOf({K::kCode});
constexpr CommandSet kPicture = CommandsOf({K::kPicture});
constexpr CommandSet kTemplate = CommandsOf({K::kTemplate});
// The list and the player share the winding order and the thread budget, so the options that set
// these name both commands together.
constexpr CommandSet kListPlayer = CommandsOf({K::kList, K::kPlayer});

// --format's help and manual text are the formats of the format table.
const std::array<OptionEntry, 29> kOptions = {{
    {"--output", "-o", true, "", V::kFile, "FILE", "", "", kWriters, false, "",
     "the file to write; its extension names the format\n"
     "unless --format does",
     R"(The file to write; its extension names the format unless
.B \-\-format
does.)",
     TakeOutput},
    {"--demo", "", false, "", V::kChoice, "N", "", "1 2 3 4 CLASSIC1 ROTATE7 ROPE1 CLASSIC2",
     CommandsOf({K::kScreen, K::kPicture, K::kSpin, K::kList, K::kPlayer, K::kCode}), false, "",
     "",  // --help tells it in its usage
     R"(Demonstration
.I n
(1\(en4, or its name) instead of a design file.)",
     TakeDemo},
    {"--format", "", false, "", V::kFormat, "FORMAT", "", "", kWriters, false, "", "", "",
     TakeFormat},
    {"--palette", "", false, "", V::kChoice, "N", "", "1 2 3",
     CommandsOf({K::kScreen, K::kPicture, K::kSpin, K::kList, K::kPlayer}), false, "1",
     "1 Standard IBM (default), 2 Rainbow Colors,\n"
     "3 New Psychedelic",
     R"(.B 1
Standard IBM (the default),
.B 2
Rainbow Colors,
.B 3
New Psychedelic.)",
     TakePalette},
    {"--aspect", "", false, "", V::kChoice, "4:3", "", "4:3", CommandsOf({K::kScreen, K::kSpin}),
     false, "screen", "screen, spin: stretched to 640 x 480 as the monitor was",
     R"(screen and spin: stretched to 640\(mu480 as the monitor showed it.)", TakeAspect},
    {"--diameter", "", false, "", V::kLength, "LENGTH", "diameter", "",
     CommandsOf({K::kPicture, K::kTemplate, K::kList, K::kPlayer, K::kPins}), false, "",
     "the pin circle: 500mm, 50cm, 1.2m, 20in (bare: mm)", "The pin circle.", TakeDiameter},
    {"--page", "", false, "", V::kChoice, "PAPER", "", "A4 A3 A2 A1 A0 Letter Legal Tabloid",
     kPicture, false, "",
     "picture: A4, A3, A2, A1, A0, Letter, Legal, Tabloid;\n"
     "the circle fills it unless --diameter is given",
     R"(picture:
.BR A4 ", " A3 ", " A2 ", " A1 ", " A0 ", " Letter ", " Legal ", " Tabloid ;
the circle fills it unless
.B \-\-diameter
is given.)",
     TakePage},
    {"--landscape", "", false, "", V::kFlag, "", "", "", kPicture, false, "",
     "picture: the page turned", "picture: the page turned.", TakeLandscape},
    {"--margin", "", false, "", V::kLength, "LENGTH", "margin", "", kPicture, false, "10mm",
     "picture: round the circle or from the page edge\n"
     "(default 10mm)",
     "picture: round the circle or from the page edge (default 10mm).", TakeMargin},
    {"--dpi", "", false, "", V::kNumber, "N", "", "", kPicture, false, "300",
     "picture: PNG pixels per inch (default 300)", "picture: PNG pixels per inch (default 300).",
     TakeDpi},
    {"--thread", "", false, "", V::kLength, "LENGTH", "thread width", "", kPicture, false, "0.3mm",
     "picture: thread width (default 0.3mm)", "picture: thread width (default 0.3mm).", TakeThread},
    {"--background", "", false, "", V::kChoice, "COLOUR", "", "black white", kPicture, false,
     "black", "picture: black (default) or white",
     R"(picture:
.B black
(the default) or
.BR white .)",
     TakeBackground},
    {"--pins", "", false, "", V::kFlag, "", "", "", kPicture, false, "", "picture: show the pins",
     "picture: show the pins.", TakePins},
    {"--delay", "", false, "", V::kNumber, "UNITS", "", "", CommandsOf({K::kSpin}), false, "50",
     "spin: the pause after each palette write, in delay\n"
     "units of 1 ms (TWL's RotationDelay; default 50, >= 5)",
     R"(spin: the pause after each palette write, in delay units of 1 ms (TWL's rotation delay;
default 50, at least 5).)",
     TakeDelay},
    {"--paper", "", false, "", V::kChoice, "PAPER", "", "A4 A3 A2 A1 A0 Letter Legal Tabloid none",
     kTemplate, false, "A4",
     "template: A4 (default), A3, A2, A1, A0, Letter, Legal,\n"
     "Tabloid, or none (one sheet of its own size)",
     R"(template:
.B A4
(the default),
.BR Letter " or another size of " \-\-page ,
or
.B none
(one sheet of its own size).)",
     TakePaper},
    {"--min-spacing", "", false, "", V::kLength, "LENGTH", "spacing", "", kTemplate, false, "5mm",
     "template: the pin spacing a nail and thread need\n"
     "(default 5mm)",
     "template: the pin spacing a nail and thread need (default 5mm).", TakeMinSpacing},
    {"--all-pages", "", false, "", V::kFlag, "", "", "", kTemplate, false, "",
     "template: print the pages without pins too", "template: print the pages without pins too.",
     TakeAllPages},
    {"--used-pins", "", false, "", V::kFlag, "", "", "", CommandsOf({K::kTemplate, K::kPins}),
     false, "",
     "template, pins: only the pins the design winds round\n"
     "(then give a design or --demo N)",
     R"(template and pins: only the pins the design winds round; the command then takes a design
(a file, a design code or
.BR \-\-demo ).
The template marks only those pins' nails; its ticks and numbers stay.)",
     TakeUsedPins},
    {"--hole-diameter", "", false, "", V::kLength, "LENGTH", "hole diameter", "",
     CommandsOf({K::kPins}), false, "",
     "pins (DXF, SVG): a hole of this size at each pin,\n"
     "on layer HOLES (none unless given)",
     R"(pins, DXF and SVG: a circle of this diameter at each pin, on layer
.B HOLES
(none unless given; at most 100mm).)",
     TakeHoleDiameter},
    {"--numbers", "", false, "", V::kFlag, "", "", "", CommandsOf({K::kPins}), false, "",
     "pins (DXF, SVG): each pin's number, centred on it,\n"
     "on layer NUMBERS",
     R"(pins, DXF and SVG: each pin's number, centred on the pin and running outwards, on layer
.BR NUMBERS .)",
     TakeNumbers},
    {"--board-diameter", "", false, "", V::kLength, "LENGTH", "board diameter", "",
     CommandsOf({K::kPins}), false, "",
     "pins (DXF, SVG): the board's edge, a circle on layer\n"
     "OUTLINE (none unless given)",
     R"(pins, DXF and SVG: the board's round edge, on layer
.B OUTLINE
(none unless given); it must be larger than the pin circle and its holes.)",
     TakeBoardDiameter},
    {"--overlap", "", false, "", V::kLength, "LENGTH", "overlap", "", kTemplate, false, "0",
     "template: a glue strip on each page that repeats its\n"
     "neighbour's edge, up to 50mm (default 0; 2cm is usual)",
     R"(template: a grey glue strip along the right and bottom edges of each page that repeats
the edge of the page to glue over it, from 0 (the default: pages butt edge to edge) to 50mm;
2cm is usual.)",
     TakeOverlap},
    {"--by-colour", "", false, "--by-color", V::kFlag, "", "", "", kListPlayer, false, "",
     "list, player: one colour after another instead of the\n"
     "drawing's order",
     "list, player: one colour after another instead of the drawing's order.", TakeByColour},
    {"--wrap", "", false, "", V::kLength, "LENGTH", "wrap", "", kListPlayer, false, "0",
     "list, player: thread a wrap round a pin takes (0)",
     R"(list, player: the thread a wrap round a pin takes (default 0); every pin the thread is wound round
takes one: each chord's end, the pin it starts from and the pin it goes on from after a jump.)",
     TakeWrap},
    {"--reserve", "", false, "", V::kNumber, "PERCENT", "", "", kListPlayer, false, "0",
     "list, player: thread to add on top, such as 10 (0)",
     "list, player: thread to add on top of it all (default 0).", TakeReserve},
    {"--spool", "", false, "", V::kLength, "LENGTH", "spool", "", kListPlayer, false, "",
     "list, player: what a spool holds (500yd, 100m); gives\n"
     "the spools of each colour",
     "list, player: what a spool holds; the list then gives the whole spools of each colour.",
     TakeSpool},
    {"--jumps", "", false, "", V::kChoice, "rim|cut", "", "rim cut", kListPlayer, false, "rim",
     "list, player: a jump carries the thread along the rim\n"
     "(default), or cuts it for a new start",
     R"(list, player: a jump carries the thread along the rim, the shorter way
.RB ( rim ,
the default), or cuts it for a new start
.RB ( cut ).)",
     TakeJumps},
    {"--help", "-h", false, "", V::kFlag, "", "", "", kEvery, true, "", "shows this and ends",
     "Shows the usage and ends.", TakeHelp},
    // Before a command only: the completion offers it there.
    {"--version", "", false, "", V::kFlag, "", "", "", 0, true, "", "shows the version and ends",
     "Shows the version and ends.", TakeVersion},
}};

}  // namespace

// The span looks into the constant table itself, so it and pointers to its entries stay valid as
// long as the program runs.
std::span<const OptionEntry> ExportOptionTable() {
  return kOptions;
}

// Finds the entry whose long name, short name or alias equals the word exactly, in table order.
// Case counts and nothing is split off, so "--Output" and "--output=x" both find nothing and give
// a null pointer.
const OptionEntry* FindOption(std::string_view word) {
  for (const OptionEntry& option : kOptions) {
    // The tests for empty names matter because most entries have no short name or alias, stored as
    // "". Without them an empty word would equal the empty alias of the first entry and be taken
    // for --output.
    if (word == option.name || (!option.short_name.empty() && word == option.short_name) ||
        (!option.alias.empty() && word == option.alias)) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace twl::exporter
