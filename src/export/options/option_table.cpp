// The table of options and what each does with its value.
#include "export/options/option_table.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "export/design/design_source.h"
#include "export/sheet/contact_sheet.h"
#include "export/text/real_text.h"
#include "model/palette_table.h"

namespace twl::exporter {

namespace {

// Handlers fold a word with this before comparing it, and quote v.text, which is left as typed, in
// their messages.
std::string Lower(std::string text) {
  // std::tolower takes an int that must fit unsigned char or be EOF, so a negative char has to be
  // cast first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The whole text has to be one finite number. "0.5" gives 0.5, while "0.5x" leaves a character
// unread and gives nothing. The handlers and Magnitude both read through this, so the range check
// and the stored value follow the same rules.
std::optional<double> ParseNumber(const std::string& text) {
  std::size_t used = 0;
  const std::optional<double> value = ReadLeadingReal(text, used);
  if (!value || used != text.size() || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Reads an int from the entire text. An empty text, an overflow and anything left over, as in
// "6.5" or "6 ", all give nothing; a leading minus is read as part of the number.
std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The error code covers text with no digits and overflow; the stop pointer covers characters
  // after the number, which from_chars does not count as an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// What each option does with its value.

Done TakeOutput(const OptionValue& v, ExportOptions& o) {
  o.output = v.text;
  return {};
}

// Keeps the word in lower case without resolving it. The field is empty when --format was not
// given, so the format can then come from the output's extension.
Done TakeFormat(const OptionValue& v, ExportOptions& o) {
  o.format_word = Lower(v.text);
  return {};
}

Done TakeDemo(const OptionValue& v, ExportOptions& o) {
  // Stored before it is tested, so an unknown name also clears the choice of an earlier --demo.
  o.demonstration = FindDemonstration(v.text);
  // Tests whether the optional holds a value, not what the value is, so a demonstration numbered 0
  // would count as found.
  if (o.demonstration) return {};
  return Failed("there is no demonstration \"" + v.text +
                "\" (1-4, CLASSIC1, ROTATE7, ROPE1, CLASSIC2)");
}

// Which numbers exist, and how the message lists them, both come from the palette table, so a
// palette added there needs no change in this handler.
Done TakePalette(const OptionValue& v, ExportOptions& o) {
  const auto n = ParseWhole(v.text);
  if (!n || !IsPaletteNumber(*n)) {
    return Failed("palette \"" + v.text + "\" is not " + PaletteNumbersInWords("or"));
  }
  o.palette = *n;
  return {};
}

// The two words must be typed in lower case, since the text is compared without Lower.
Done TakeAspect(const OptionValue& v, ExportOptions& o) {
  if (v.text != "4:3" && v.text != "screen") {
    return Failed("aspect \"" + v.text + "\" is not 4:3 or screen");
  }
  // Goes to the optional field and not to four_by_three, so that an explicit "screen" (false) can
  // be told from no --aspect at all (empty). The difference matters because the default is not the
  // same for every command.
  o.aspect_four_by_three = v.text == "4:3";
  return {};
}

// Stores the length that was parsed from the text beforehand. Its limits, 1mm to 100m, are in
// kRanges and are tested by InRange, not here; the other length handlers rely on the same
// division.
Done TakeDiameter(const OptionValue& v, ExportOptions& o) {
  o.diameter = v.length;
  return {};
}

// Both --page and --paper end here and write the same field. A name that is not found leaves the
// field empty rather than at its earlier value.
Done TakePaperSize(const std::string& name, ExportOptions& o) {
  o.page = FindPaper(name);
  if (o.page) return {};
  return Failed("paper \"" + name + "\" is none of A4, A3, A2, A1, A0, Letter, Legal, Tabloid");
}

Done TakePage(const OptionValue& v, ExportOptions& o) {
  // Naming a size takes back "none", so the flag and the page never ask for different sheets.
  o.paper_none = false;
  return TakePaperSize(v.text, o);
}

// "none" is a value of its own, tested before the lookup because it is not a paper and would be
// refused there.
Done TakePaper(const OptionValue& v, ExportOptions& o) {
  // Assigned on each call, so a size given after "none" switches the flag off again.
  o.paper_none = Lower(v.text) == "none";
  // o.page is left as it was, so after "A3" and then "none" it still holds A3; paper_none has to
  // be read first.
  if (o.paper_none) return {};
  return TakePaperSize(v.text, o);
}

// The flag handlers ignore the value and only ever set true. Repeating a flag changes nothing, and
// no option in the table turns one off.
Done TakeLandscape(const OptionValue&, ExportOptions& o) {
  o.landscape = true;
  return {};
}

Done TakeMargin(const OptionValue& v, ExportOptions& o) {
  o.margin_mm = v.length.mm;
  return {};
}

// Refuses only text that is not a number; the limits of 1 to 10000 are a row of kRanges. Fractions
// are kept, as the field is a double.
Done TakeDpi(const OptionValue& v, ExportOptions& o) {
  const auto n = ParseNumber(v.text);
  if (!n) return Failed("resolution \"" + v.text + "\" is not a number");
  o.dpi = *n;
  return {};
}

Done TakeThread(const OptionValue& v, ExportOptions& o) {
  o.thread_width_mm = v.length.mm;
  return {};
}

// Takes the two colours in any case and stores the choice as a bool, so "black" after "white"
// brings back the black background.
Done TakeBackground(const OptionValue& v, ExportOptions& o) {
  const std::string word = Lower(v.text);
  if (word != "black" && word != "white") {
    return Failed("background \"" + v.text + "\" is not black or white");
  }
  o.white_background = word == "white";
  return {};
}

Done TakePins(const OptionValue&, ExportOptions& o) {
  o.show_pins = true;
  return {};
}

// The range row for --delay does not ask for a whole number: 50.5 lies within 5 to 32767 and is
// refused only here, by ParseWhole.
Done TakeDelay(const OptionValue& v, ExportOptions& o) {
  const auto n = ParseWhole(v.text);
  if (!n) return Failed("delay \"" + v.text + "\" is not a whole number of delay units");
  o.delay_units = *n;
  return {};
}

// The field is an optional, so a spacing of 5mm typed by the user differs from none given, where
// the default or the nail's own spacing applies.
Done TakeMinSpacing(const OptionValue& v, ExportOptions& o) {
  o.min_spacing_mm = v.length.mm;
  return {};
}

// Only records the nail. The spacing that follows from it is not worked out here, so the order of
// --nail-diameter and --min-spacing on the command line does not matter.
Done TakeNailDiameter(const OptionValue& v, ExportOptions& o) {
  o.nail_diameter = v.length;
  return {};
}

// Takes one letter in either case and stores it as a capital: "b" becomes 'B'. The letters repeat
// those in the table's value list and in the message, so the three have to change together.
Done TakeAxis(const OptionValue& v, ExportOptions& o) {
  const std::string_view letters = "ABCUVWXYZ";
  // Text that is not exactly one character becomes '?', which is not among the letters, so the
  // single test below refuses "", "AB" and "Q" alike. The size test also keeps v.text[0] from
  // being read on empty text.
  const char letter = v.text.size() == 1
                          ? static_cast<char>(std::toupper(static_cast<unsigned char>(v.text[0])))
                          : '?';
  if (letters.find(letter) == std::string_view::npos) {
    return Failed("axis \"" + v.text + "\" is not one of A B C U V W X Y Z");
  }
  o.axis = letter;
  return {};
}

// Any finite number passes here, fractions included; kRanges holds the feed between 1 and 1000000
// degrees a minute.
Done TakeFeed(const OptionValue& v, ExportOptions& o) {
  const std::optional<double> n = ParseNumber(v.text);
  if (!n) return Failed("feed \"" + v.text + "\" is not a number of degrees a minute");
  o.feed = *n;
  return {};
}

// The text is stored unsplit, with its | separators. "G1 Z-3 F600|G1 Z0 F600" therefore stays one
// string here that stands for two lines of G-code.
Done TakeHook(const OptionValue& v, ExportOptions& o) {
  for (const char c : v.text) {
    // A real line break would be a second separator beside |, so it is refused instead of being
    // turned into one.
    if (c == '\n' || c == '\r') return Failed("--hook takes its lines separated by |");
  }
  o.hook = v.text;
  return {};
}

Done TakePlotter(const OptionValue&, ExportOptions& o) {
  o.plotter = true;
  return {};
}

Done TakeGuides(const OptionValue&, ExportOptions& o) {
  o.guides = true;
  return {};
}

// Sets the wish only; the handler does not know the board, which may be described by options that
// come later on the command line.
Done TakeForce(const OptionValue&, ExportOptions& o) {
  o.force = true;
  return {};
}

Done TakeAllPages(const OptionValue&, ExportOptions& o) {
  o.all_pages = true;
  return {};
}

Done TakeUsedPins(const OptionValue&, ExportOptions& o) {
  o.used_pins = true;
  return {};
}

// The lower limit of 0.01mm in kRanges is what keeps out a hole of zero or negative size, as
// nothing is tested here.
Done TakeHoleDiameter(const OptionValue& v, ExportOptions& o) {
  o.hole_diameter = v.length;
  return {};
}

Done TakeNumbers(const OptionValue&, ExportOptions& o) {
  o.numbers = true;
  return {};
}

// That the board must be larger than the pin circle cannot be tested here, since --diameter may
// follow later; the range in kRanges looks at this one value alone.
Done TakeBoardDiameter(const OptionValue& v, ExportOptions& o) {
  o.board_diameter = v.length;
  return {};
}

// The limit of 50mm is the --overlap row of kRanges, and the help text repeats it; a new limit has
// to go into both.
Done TakeOverlap(const OptionValue& v, ExportOptions& o) {
  o.overlap_mm = v.length.mm;
  return {};
}

// Switches from the default order, kWalk, to one colour after another. No option names kWalk, so
// it applies just when this flag is absent.
Done TakeByColor(const OptionValue&, ExportOptions& o) {
  o.order = WindingOrder::kByColor;
  return {};
}

Done TakeWrap(const OptionValue& v, ExportOptions& o) {
  o.budget.wrap_mm = v.length.mm;
  return {};
}

// "15" and "15%" both store 15. Magnitude drops the sign in the same way, and the two must agree,
// or InRange would judge another number than the one kept here.
Done TakeReserve(const OptionValue& v, ExportOptions& o) {
  std::string number = v.text;
  // back() may not be called on an empty string, hence the first test. Only one sign goes, so
  // "15%%" still fails in ParseNumber.
  if (!number.empty() && number.back() == '%') number.pop_back();
  const auto n = ParseNumber(number);
  if (!n) return Failed("reserve \"" + v.text + "\" is not a percentage");
  o.budget.reserve_percent = *n;
  return {};
}

// Kept as an optional Length, so that no spool given stays distinct from any size; the 1m lower
// limit of kRanges rules out a spool of zero.
Done TakeSpool(const OptionValue& v, ExportOptions& o) {
  o.budget.spool = v.length;
  return {};
}

Done TakeTail(const OptionValue& v, ExportOptions& o) {
  o.budget.tail_mm = v.length.mm;
  return {};
}

// Folds the word, then accepts just "rim" and "cut"; on a refusal the budget keeps its earlier
// setting.
Done TakeJumps(const OptionValue& v, ExportOptions& o) {
  const std::string word = Lower(v.text);
  if (word != "rim" && word != "cut") {
    return Failed("jumps \"" + v.text + "\" is not rim or cut");
  }
  // "rim" is the only word left for the else branch. If another way is added, this choice must be
  // widened along with the check, or the new word would count as rim.
  o.budget.jumps = word == "cut" ? JumpThread::kCut : JumpThread::kAlongRim;
  return {};
}

// The text WHAT=FROM..TO[:STEP] is parsed in one go by ParseVariationRange, and its own message is
// passed on when that fails. The field is then left untouched.
Done TakeVary(const OptionValue& v, ExportOptions& o) {
  Result<VariationRange> range = ParseVariationRange(v.text);
  if (!range) return Failed(range.message());
  o.vary = *range;
  return {};
}

// The limits 1 and 64 stand here, in the message, in kRanges and in the manual text, so a change
// must reach all of them. ParseWhole adds what the range row cannot say: 6.5 is within the limits
// but is refused.
Done TakeColumns(const OptionValue& v, ExportOptions& o) {
  const auto n = ParseWhole(v.text);
  if (!n || *n < 1 || *n > 64) {
    return Failed("columns \"" + v.text + "\" is not a whole number from 1 to 64");
  }
  o.columns = *n;
  return {};
}

// The limits come from constants of the contact sheet, while kRanges and the manual text write
// them out as 48 and 1280. These have to be changed together, since a width must pass both this
// test and InRange.
Done TakeCell(const OptionValue& v, ExportOptions& o) {
  const auto n = ParseWhole(v.text);
  if (!n || *n < kLeastCellWidth || *n > kMostCellWidth) {
    return Failed("cell \"" + v.text + "\" is not a width in pixels from " +
                  std::to_string(kLeastCellWidth) + " to " + std::to_string(kMostCellWidth));
  }
  o.cell_px = *n;
  return {};
}

// Refuses an empty address and one with a space, a double quote, < or >. The sheet's HTML cells
// link to this address, and in HTML those characters end or begin attributes and tags. Nothing
// checks that the page exists.
Done TakeSite(const OptionValue& v, ExportOptions& o) {
  if (v.text.empty() || v.text.find_first_of(" \"<>") != std::string::npos) {
    return Failed("site \"" + v.text + "\" is not an address (no blanks, quotes or <>)");
  }
  o.site = v.text;
  return {};
}

// Raises a flag for the caller and returns success, as --version does; neither handler prints or
// ends the program.
Done TakeHelp(const OptionValue&, ExportOptions& o) {
  o.help = true;
  return {};
}

Done TakeVersion(const OptionValue&, ExportOptions& o) {
  o.version = true;
  return {};
}

using V = ValueKind;

// --format's help and manual text are the formats of the format table.
const std::array<OptionEntry, 41> kOptions = {{
    {"--output", "-o", true, "", V::kFile, "FILE", "", "", false, "",
     "the file to write; its extension names the format\n"
     "unless --format does",
     R"(The file to write; its extension names the format unless
.B \-\-format
does.)",
     TakeOutput},
    {"--demo", "", false, "", V::kChoice, "N", "", "1 2 3 4 CLASSIC1 ROTATE7 ROPE1 CLASSIC2", false,
     "",
     "",  // --help tells it in its usage
     R"(Demonstration
.I n
(1\(en4, or its name) instead of a design file.)",
     TakeDemo},
    {"--format", "", false, "", V::kFormat, "FORMAT", "", "", false, "", "", "", TakeFormat},
    // Its values, --help and manual text are the palette table's.
    {"--palette", "", false, "", V::kPalette, "N", "", "", false, "1", "", "", TakePalette},
    // Its default differs between the commands, so the table names none.
    {"--aspect", "", false, "", V::kChoice, "4:3|screen", "", "4:3 screen", false, "",
     "4:3: stretched to 640 x 480 as the monitor was (spin's\n"
     "default); screen: TWL's 640 x 350 pixels (screen's)",
     R"(.B 4:3
stretched to 640\(mu480 as the monitor showed it (the default of spin), or
.B screen
TWL's own 640\(mu350 pixels (the default of screen).)",
     TakeAspect},
    {"--diameter", "", false, "", V::kLength, "LENGTH", "diameter", "", false, "",
     "the pin circle: 500mm, 50cm, 1.2m, 20in (bare: mm)", "The pin circle.", TakeDiameter},
    {"--page", "", false, "", V::kChoice, "PAPER", "", "A4 A3 A2 A1 A0 Letter Legal Tabloid", false,
     "",
     "picture: A4, A3, A2, A1, A0, Letter, Legal, Tabloid;\n"
     "the circle fills it unless --diameter is given",
     R"(picture:
.BR A4 ", " A3 ", " A2 ", " A1 ", " A0 ", " Letter ", " Legal ", " Tabloid ;
the circle fills it unless
.B \-\-diameter
is given.)",
     TakePage},
    {"--landscape", "", false, "", V::kFlag, "", "", "", false, "", "picture: the page turned",
     "picture: the page turned.", TakeLandscape},
    {"--margin", "", false, "", V::kLength, "LENGTH", "margin", "", false, "10mm",
     "picture: round the circle or from the page edge\n"
     "(default 10mm)",
     "picture: round the circle or from the page edge (default 10mm).", TakeMargin},
    {"--dpi", "", false, "", V::kNumber, "N", "", "", false, "300",
     "picture: PNG pixels per inch (default 300)", "picture: PNG pixels per inch (default 300).",
     TakeDpi},
    {"--thread", "", false, "", V::kLength, "LENGTH", "thread width", "", false, "0.3mm",
     "picture: thread width (default 0.3mm)", "picture: thread width (default 0.3mm).", TakeThread},
    {"--background", "", false, "", V::kChoice, "COLOUR", "", "black white", false, "black",
     "picture: black (default) or white",
     R"(picture:
.B black
(the default) or
.BR white .)",
     TakeBackground},
    {"--pins", "", false, "", V::kFlag, "", "", "", false, "", "picture: show the pins",
     "picture: show the pins.", TakePins},
    {"--delay", "", false, "", V::kNumber, "UNITS", "", "", false, "50",
     "spin: the pause after each palette write, in delay\n"
     "units of 1 ms (TWL's RotationDelay; default 50)",
     R"(spin: the pause after each palette write, in delay units of 1 ms (TWL's rotation delay;
default 50).)",
     TakeDelay},
    {"--paper", "", false, "", V::kChoice, "PAPER", "", "A4 A3 A2 A1 A0 Letter Legal Tabloid none",
     false, "A4",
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
    {"--min-spacing", "", false, "", V::kLength, "LENGTH", "spacing", "", false, "5mm",
     "template: the pin spacing a nail and thread need\n"
     "(default 5mm)",
     "template: the pin spacing a nail and thread need (default 5mm).", TakeMinSpacing},
    {"--nail-diameter", "", false, "", V::kLength, "LENGTH", "nail diameter", "", false, "",
     "template, pins: the nails' diameter; pins then need it\n"
     "and 1mm for the thread, and nails that touch refuse",
     R"(template and pins: the nails' diameter. The spacing the pins need is then the nail's
diameter and 1mm of room for the thread (or
.BR \-\-min\-spacing ,
when larger), and a board whose nails touch among the pins it carries is refused.)",
     TakeNailDiameter},
    {"--force", "", false, "", V::kFlag, "", "", "", false, "",
     "template, pins: write a board that cannot be built\n"
     "(its nails, holes or marks touching) with a warning",
     R"(template and pins: write a board that cannot be built (nails or holes touching their
neighbours among the pins it carries, marks that do not fit the sheet) with a warning, instead
of refusing it with status 1.)",
     TakeForce},
    {"--all-pages", "", false, "", V::kFlag, "", "", "", false, "",
     "template: print the pages without pins too", "template: print the pages without pins too.",
     TakeAllPages},
    {"--used-pins", "", false, "", V::kFlag, "", "", "", false, "",
     "template, pins: only the pins the design winds round\n"
     "(then give a design or --demo N)",
     R"(template and pins: only the pins the design winds round; the command then takes a design
(a file, a design code or
.BR \-\-demo ).
The template marks only those pins' nails; its ticks and numbers stay.)",
     TakeUsedPins},
    {"--hole-diameter", "", false, "", V::kLength, "LENGTH", "hole diameter", "", false, "",
     "pins (DXF, SVG): a hole of this size at each pin,\n"
     "on layer HOLES (none unless given)",
     R"(pins, DXF and SVG: a circle of this diameter at each pin, on layer
.B HOLES
(none unless given; at most 100mm).)",
     TakeHoleDiameter},
    {"--numbers", "", false, "", V::kFlag, "", "", "", false, "",
     "pins (DXF, SVG): each pin's number beside its hole,\n"
     "outside the circle, on layer NUMBERS",
     R"(pins, DXF and SVG: each pin's number beside its hole, outside the circle, upright, never
over a hole or another number, on layer
.BR NUMBERS .)",
     TakeNumbers},
    {"--plotter", "", false, "", V::kFlag, "", "", "", false, "",
     "picture (SVG): for a pen plotter, a layer a colour in\n"
     "winding order, each colour's chords one path",
     R"(picture, SVG: for a pen plotter: one Inkscape layer a colour, in the order the colours are
first wound, each colour's chords one path in drawing order, on no background.)",
     TakePlotter},
    {"--axis", "", false, "", V::kChoice, "LETTER", "", "A B C U V W X Y Z", false, "A",
     "gcode: the ring's rotary axis (A)",
     "gcode: the letter of the rotary axis that turns the ring (default A).", TakeAxis},
    {"--feed", "", false, "", V::kNumber, "DEGREES", "", "", false, "3600",
     "gcode: the ring's feed rate, degrees a minute (3600)",
     "gcode: the feed rate of the ring's moves, in degrees a minute (default 3600).", TakeFeed},
    {"--hook", "", false, "", V::kFile, "LINES", "", "", false, "G1 Z-3 F600|G1 Z0 F600",
     "gcode: the guide's move round a pin, G-code lines\n"
     "separated by | (G1 Z-3 F600|G1 Z0 F600)",
     R"(gcode: the thread guide's move that hooks a pin after each turn of the ring, as G-code
lines separated by
.B |
(default
.BR "G1 Z-3 F600|G1 Z0 F600" ).)",
     TakeHook},
    {"--guides", "", false, "", V::kFlag, "", "", "", false, "",
     "pins (DXF, SVG): a radial line to every tenth pin,\n"
     "to engrave, on layer GUIDES",
     R"(pins, DXF and SVG: a radial line inside the circle to every tenth pin and pin 1, stopping
short of its hole, to engrave, on layer
.BR GUIDES .)",
     TakeGuides},
    {"--board-diameter", "", false, "", V::kLength, "LENGTH", "board diameter", "", false, "",
     "pins (DXF, SVG): the board's edge, a circle on layer\n"
     "OUTLINE (none unless given)",
     R"(pins, DXF and SVG: the board's round edge, on layer
.B OUTLINE
(none unless given); it must be larger than the pin circle and its holes.)",
     TakeBoardDiameter},
    {"--overlap", "", false, "", V::kLength, "LENGTH", "overlap", "", false, "0",
     "template: a glue strip on each page that repeats its\n"
     "neighbour's edge, up to 50mm (default 0; 2cm is usual)",
     R"(template: a grey glue strip along the right and bottom edges of each page that repeats
the edge of the page to glue over it, from 0 (the default: pages butt edge to edge) to 50mm;
2cm is usual.)",
     TakeOverlap},
    {"--by-colour", "", false, "--by-color", V::kFlag, "", "", "", false, "",
     "list, player: one colour after another instead of the\n"
     "drawing's order",
     "list, player: one colour after another instead of the drawing's order.", TakeByColor},
    {"--wrap", "", false, "", V::kLength, "LENGTH", "wrap", "", false, "0",
     "list, player: thread a wrap round a pin takes (0)",
     R"(list, player: the thread a wrap round a pin takes (default 0); every pin the thread is wound round
takes one: each chord's end, the pin it starts from and the pin it goes on from after a jump.)",
     TakeWrap},
    {"--reserve", "", false, "", V::kNumber, "PERCENT", "", "", false, "15",
     "list, player: thread to buy on top of it all (15;\n"
     "0 for the bare figure)",
     "list, player: the thread to buy on top of it all, in per cent (default 15; 0 gives the bare "
     "figure). Both figures are shown: what winding takes, and what to buy.",
     TakeReserve},
    {"--spool", "", false, "", V::kLength, "LENGTH", "spool", "", false, "",
     "list, player: what a spool holds (500yd, 100m); gives\n"
     "the spools of each colour",
     "list, player: what a spool holds; the list then gives the whole spools of each colour.",
     TakeSpool},
    {"--jumps", "", false, "", V::kChoice, "rim|cut", "", "rim cut", false, "rim",
     "list, player: a jump carries the thread along the rim\n"
     "(default), or cuts it for a new start",
     R"(list, player: a jump carries the thread along the rim, the shorter way
.RB ( rim ,
the default), or cuts it for a new start
.RB ( cut ).)",
     TakeJumps},
    {"--tail", "", false, "", V::kLength, "LENGTH", "tail", "", false, "0",
     "list, player: thread a tail takes at each thread start\n"
     "(0; with --jumps cut also after each jump)",
     R"(list, player: the thread a tail takes to tie on with at each thread start (default 0):
every colour's first start and, with
.BR "\-\-jumps cut" ,
the new start after each jump.)",
     TakeTail},
    {"--vary", "", false, "", V::kChoice, "WHAT=FROM..TO[:STEP]", "",
     "index= length1= length2= rotations= colours=", false, "",
     "sheet: one value stepped (index, length1, length2,\n"
     "rotations, colours: the list turned); default: a mix",
     R"(sheet: the cells step one value from
.I FROM
to
.I TO
(by
.IR STEP ,
default 1):
.BR index " (the rotational index), " length1 ", " length2 ", " rotations ,
or
.B colours
(the colour list turned by so many positions).
Values outside the designer's ranges and designs that do not draw are left out.
Without it the sheet shows the design and 47 variations: the index, each line length and the
rotations stepped, the colour list turned and swapped, the other design types.)",
     TakeVary},
    {"--columns", "", false, "", V::kNumber, "N", "", "", false, "6",
     "sheet: cells a row (default 6)", "sheet: cells a row (default 6, at most 64).", TakeColumns},
    {"--cell", "", false, "", V::kNumber, "SIZE", "", "", false, "160",
     "sheet: each drawing's width in pixels, at 4:3 (160)",
     R"(sheet: the width of each drawing in pixels (default 160, from 48 to 1280); it is 3/4 as
high, the screen as the monitor showed it at 4:3.)",
     TakeCell},
    {"--site", "", false, "", V::kFile, "URL", "", "", false, "index.html",
     "sheet: the web edition its HTML cells link to\n"
     "(URL#d=CODE; default index.html beside it)",
     R"(sheet, HTML: the web edition's page each cell links to, as
.IB URL #d= CODE
(default
.BR index.html ,
the page beside the sheet).)",
     TakeSite},
    {"--help", "-h", false, "", V::kFlag, "", "", "", true, "", "shows this and ends",
     "Shows the usage and ends.", TakeHelp},
    // Before a command only: the completion offers it there.
    {"--version", "", false, "", V::kFlag, "", "", "", true, "", "shows the version and ends",
     "Shows the version and ends.", TakeVersion},
}};

// The range of each option that takes a length or a number, written as the user types the
// value: the parser refuses a value outside it, and --help and the manual page show it. Lengths
// end where a value stops being a board, a thread or a spool and before any number the outputs
// compute from it could overflow.
constexpr std::array<ValueRange, 17> kRanges = {{
    {"--diameter", "1mm", "100m"},
    {"--margin", "0", "1m"},
    {"--dpi", "1", "10000"},
    {"--thread", "0.01mm", "10mm"},
    {"--delay", "5", "32767"},
    {"--min-spacing", "0.1mm", "100mm"},
    {"--nail-diameter", "0.1mm", "50mm"},
    {"--feed", "1", "1000000"},
    {"--wrap", "0", "1m"},
    {"--reserve", "0", "1000"},
    {"--spool", "1m", "100000m"},
    {"--tail", "0", "1m"},
    {"--overlap", "0", "50mm"},
    {"--hole-diameter", "0.01mm", "100mm"},
    {"--board-diameter", "1mm", "100m"},
    {"--columns", "1", "64"},
    {"--cell", "48", "1280"},
}};

// A bound or a value as a number: a length in millimetres, else the number itself (a
// percentage may end in %).
std::optional<double> Magnitude(const OptionEntry& option, std::string_view text) {
  // Lengths are compared in millimetres whatever unit they are written in: "1m" becomes 1000 and
  // "0.3mm" stays 0.3.
  if (option.kind == ValueKind::kLength) {
    const std::optional<Length> length = ParseLength(text);
    // A bound that cannot be read as a length ends up here too, and InRange then refuses every
    // value of that option, so a mistyped row in kRanges shows at once.
    if (!length) return std::nullopt;
    return length->mm;
  }
  std::string number(text);
  // The sign is dropped for every option that is not a length, not just for --reserve. "300%" for
  // --dpi therefore gets a magnitude of 300, and it is TakeDpi that refuses the text.
  if (!number.empty() && number.back() == '%') number.pop_back();
  return ParseNumber(number);
}

}  // namespace

std::span<const OptionEntry> ExportOptionTable() {
  return kOptions;
}

// Gives out the rows with their bounds still as text, such as "0.01mm", so that help and manual
// can show them in the user's units.
std::span<const ValueRange> ExportOptionRanges() {
  return kRanges;
}

// Looks the row up by the option's long name, so the names in kRanges must match those in kOptions
// letter for letter. A row with a misspelt name would never be found, and its option would go
// unchecked. A null pointer means the option has no range.
const ValueRange* RangeOf(const OptionEntry& option) {
  for (const ValueRange& range : kRanges) {
    if (range.option == option.name) return &range;
  }
  return nullptr;
}

// Joins the bounds as they are written in the table: the row of --spool gives "from 1m to
// 100000m".
std::string RangeInWords(const ValueRange& range) {
  return "from " + std::string(range.low) + " to " + std::string(range.high);
}

// Tests one value against its option's row in kRanges, with both bounds included. It stores
// nothing and does not ask for whole numbers or known words; that is left to the option's own
// handler.
Done InRange(const OptionEntry& option, const OptionValue& value) {
  const ValueRange* range = RangeOf(option);
  // No row means no limit: flags, choices and free text such as --hook succeed here.
  if (range == nullptr) return {};
  // The bounds are read from their text on each call by the same function as the value, so both
  // sides of the comparison are in the same unit.
  const std::optional<double> low = Magnitude(option, range->low);
  const std::optional<double> high = Magnitude(option, range->high);
  // A length was already parsed into value.length, so its millimetres are used directly; any other
  // value is still text and goes through Magnitude.
  const std::optional<double> given =
      option.kind == ValueKind::kLength ? value.length.mm : Magnitude(option, value.text);
  // A tiny tolerance, so that a bound typed in another unit (39.37in for 1m) is still taken.
  if (low && high && given && *given >= *low * (1 - 1e-12) && *given <= *high * (1 + 1e-12)) {
    // The tolerance is a factor of the bound and so vanishes at a bound of 0: a negative --margin
    // or --wrap is refused however small it is.
    return {};
  }
  // Text that is not a number ends here as well, because given is then empty: "abc" for --dpi
  // yields "--dpi abc is out of range: from 1 to 10000".
  return Failed(std::string(option.name) + " " + value.text +
                " is out of range: " + RangeInWords(*range));
}

// Whichever spelling the user typed, the result is the one entry of that option: "--by-color"
// gives the entry named "--by-colour" and "-h" the one named "--help". Later steps can therefore
// go by the entry's long name, as RangeOf does. An unknown word gives a null pointer, which the
// caller must test.
const OptionEntry* FindOption(std::string_view word) {
  for (const OptionEntry& option : kOptions) {
    // Missing short names and aliases are stored as "", so they are skipped; an empty word would
    // otherwise match the first entry, --output, through its empty alias.
    if (word == option.name || (!option.short_name.empty() && word == option.short_name) ||
        (!option.alias.empty() && word == option.alias)) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace twl::exporter
