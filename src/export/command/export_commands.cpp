// The table of commands.
#include "export/command/export_commands.h"

#include <algorithm>
#include <array>

#include "export/makers/makers.h"

namespace twl::exporter {

namespace {

using F = ExportFormat;
using K = ExportKind;
// The options of each command in its manual's order, each with what the manual adds to it.
const std::array<CommandEntry, 10> kCommands = {{
    {K::kScreen,
     "screen",
     "PNG exactly as the screen shows it: 640 x 350 pixels",
     {{F::kPng, MakeScreenPng, ""}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--palette", "--aspect"},
     R"(PNG exactly as the screen shows the drawn design: TWL's own pixels, 640\(mu350, through a
palette.)"},
    {K::kPicture,
     "picture",
     "PNG, SVG or PDF at a physical size on the true circle of 628 pins",
     {{F::kPng, MakePicturePng, "png"},
      {F::kSvg, MakePictureSvg, "svg"},
      {F::kPdf, MakePicturePdf, ""}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--diameter", "--page", "--landscape", "--margin", "--dpi", "--thread", "--background",
      "--pins", "--plotter", "--palette"},
     R"(PNG, SVG or PDF at a physical size: the 628 pins equally spaced on a true circle, pin 1 at the
top, clockwise; each chord a thread in its palette colour, later threads over earlier ones.)"},
    {K::kSpin,
     "spin",
     "animated GIF of the colour rotation, looping without end",
     {{F::kGif, MakeSpinGif, "spin"}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--delay", "--palette", "--aspect"},
     R"(Animated GIF of the colour rotation, looping without end: one frame per palette write, each
shown for the pause that follows it, for one whole cycle of the colours; 640\(mu480 as the
monitor showed it, the circle round
.RB ( "\-\-aspect screen"
keeps TWL's 640\(mu350 pixels).
Below a pause of 20 units each frame holds just enough writes to last 2/100 s, the shortest
frame players show, and
.B twl\-export
says so.)"},
    {K::kTemplate,
     "template",
     "SVG or PDF pin template at 1:1, tiled across pages when larger",
     {{F::kSvg, MakeTemplateSvg, "template"}, {F::kPdf, MakeTemplatePdf, ""}},
     nullptr,
     DesignUse::kWithUsedPins,
     true,
     true,
     {"--diameter (needed, at most 100\\ m)", "--paper", "--min-spacing", "--nail-diameter",
      "--force", "--all-pages", "--overlap", "--used-pins"},
     R"(SVG or PDF pin template at 1:1: every pin ringed and crossed, a tick every 5th, every 10th
numbered, pin 1 marked, an arrow for clockwise, a bar to check the print scale.
A template larger than the paper is tiled: each page shows a part inside a dashed cut line,
with registration marks at its corners, a scale bar, "page k of N" and its place on a small map
of the sheets, every mark at least 6\ mm inside the sheet's edge;
the cuts never pass through pin 1, stay at least 20\ mm from the centre's cross (for a
trammel's point) across and down, and leave the title and scale bar round it whole on its sheet.
Pages without pins are left out unless
.B \-\-all\-pages
asks for them (the page of the centre's mark and title never is), and a first page maps the
sheets.
.B \-\-overlap
adds a grey glue strip along the right and bottom edges of each page that repeats the edge of
the page laid over it.
The sheets are numbered alike in both formats, "page k of N" among the printed sheets, the map
before them unnumbered: a PDF holds the map first, then every sheet; an SVG is written
as
.IR NAME \-map.svg,
.IR NAME \-01.svg,
.IR NAME \-02.svg,
\&.\|.\|.
numbered among the printed pages, and removes the pages
.IR NAME \-NN.svg
beyond these that an earlier template to the same name left, all or nothing: the new pages are
written in full, then put in place together, and a failure or an ending signal leaves the old
set as it was.
The map and every sheet say "Print at 100\ % (actual size): the bar below must measure
50\ mm" above a scale bar,
.B twl\-export
says so as it writes the template, and the PDF asks viewers to print at actual size
.RB ( /PrintScaling " " /None
in its viewer preferences): "fit to page" would shrink every sheet by a few per cent.
Pins closer than
.B \-\-min\-spacing
(among the pins used, with
.BR \-\-used\-pins )
draw a warning, on every page, that names the smallest diameter that gives it.
A template that cannot be built (nails of
.B \-\-nail\-diameter
touching, numbers and notes that do not fit round the circle) is refused with status 1, naming
the smallest diameter that works, unless
.B \-\-force
writes it with a warning.
It takes no design, unless
.B \-\-used\-pins
rings and crosses only the pins a design winds round (every tick and number stays).)"},
    {K::kList,
     "list",
     "winding list: CSV, or text (.txt), with the thread it takes",
     {{F::kCsv, MakeListCsv, "list-csv"}, {F::kText, MakeListText, "list-text"}},
     nullptr,
     DesignUse::kAlways,
     true,
     true,
     {"--diameter (needed)", "--by-colour", "--palette", "--wrap", "--reserve", "--spool",
      "--jumps", "--tail"},
     R"(Winding list as CSV, or text for people
.RI ( .txt ):
one row a chord in winding order with its pass, colour position, attribute and colour, real
pins, thread length on the circle, colour changes and jumps; then totals for each colour and
for the design, with the thread winding really takes: the chords, the rim a jump carries the
thread along (or a cut), a wrap a pin, a tail a thread start, the reserve and the spools; last,
the thread ends that meet at each pin wound round (CSV rows
.BR pin ),
which the nail must hold, and the most at one pin.
The thread to buy is what winding takes and a reserve on top (15\ % unless
.B \-\-reserve
says otherwise); the text list and the player show both figures.
When the rim carries more than a fifth of a colour's thread, a warning names the colours and
suggests
.BR "\-\-jumps cut" ,
on standard error, in the text list and above the player's steps.)"},
    {K::kPlayer,
     "player",
     "winding player: one HTML file that guides the winding step by step",
     {{F::kHtml, MakePlayerHtml, "player"}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--diameter (for the thread)", "--by-colour", "--palette", "--wrap", "--reserve", "--spool",
      "--jumps", "--tail"},
     R"(The winding player: one self-contained HTML file (no network, no other files) that guides the
winding chord by chord: the circle with the chords wound so far, the current one and the next
few; big pin numbers, the colour by name and swatch, and each step's work in words: tie on at
a colour's first pin, a thread change and the pin where that colour's thread waits, a jump cut
and tied anew (\-\-jumps cut) or carried along the rim the shorter way, clockwise or
anticlockwise, so many pins, and tie off at a colour's last pin; next and previous by Space,
the arrow keys, a tap or a swipe; a step slider, "go to step" (a step that is not there keeps
the place and says why), an automatic advance at a chosen pace, the words spoken, the drawing's
order or one colour after another, and the thread budget.
It remembers the step of each design in the browser, and the step marked "done up to here",
and keeps the screen on while it is open where the browser can.)"},
    {K::kSheet,
     "sheet",
     "contact sheet of the design's variations: PNG, SVG, PDF or HTML",
     {{F::kPng, MakeSheetPng, ""},
      {F::kSvg, MakeSheetSvg, ""},
      {F::kPdf, MakeSheetPdf, ""},
      {F::kHtml, MakeSheetHtml, ""}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--vary", "--columns", "--cell", "--diameter (for the thread)", "--site", "--palette"},
     R"(A contact sheet of the design's variations: a grid of small drawings, each the designer's
screen at 4:3 shrunk to the cell, labelled with what changed to make it ("index 5", "the
design"), the pins it winds round, with
.B \-\-diameter
the thread to buy for it as
.B list
reckons it ("303.85 m, 420 pins"), and its design code, as PNG (every cell's code, in
order, in its text entry "Design codes"), SVG, PDF, or an HTML page whose cells link to the web
edition at
.BI #d= CODE\fR.
A variation differs from the design in one way and draws as TWL draws it; without
.B \-\-vary
one that draws next to nothing (fewer than three chords, or under 4% of its 160-pixel thumbnail
lit) is left out.)"},
    {K::kPins,
     "pins",
     "the pin positions for a machine: CSV (pin, x, y in mm), or DXF or SVG in layers",
     {{F::kCsv, MakePinsCsv, ""}, {F::kDxf, MakePinsDxf, ""}, {F::kSvg, MakePinsSvg, ""}},
     nullptr,
     DesignUse::kWithUsedPins,
     true,
     true,
     {"--diameter (needed)", "--used-pins", "--hole-diameter", "--nail-diameter", "--force",
      "--numbers", "--guides", "--board-diameter"},
     R"(The pin positions for a CNC router or a laser: CSV
.RB ( pin,x_mm,y_mm
from the centre, y upwards, pin 1 at the top), or DXF (AutoCAD R12) or SVG in millimetres with
a layer for each purpose (an SVG group and Inkscape layer each), in colours of their own:
.B PINS
a point at each pin (black, DXF colour 7),
.B HOLES
a circle of
.B \-\-hole\-diameter
at each pin (red, 1),
.B NUMBERS
each pin's number beside its hole, outside the circle, upright, clear of every hole and number
.RB ( \-\-numbers ;
blue, 5),
.B GUIDES
a radial line inside the circle to every tenth pin, stopping short of its hole, to engrave
.RB ( \-\-guides ;
blue, 5),
.B OUTLINE
the board's edge
.RB ( \-\-board\-diameter ;
magenta, 6) and
.B REFERENCE
the pin circle, never to cut (grey, 8: the usual conventions cut in red, score in blue and
raster in black, so grey's operation stays off).
It takes no design, unless
.B \-\-used\-pins
gives only the pins a design winds round.
Holes or nails
.RB ( \-\-nail\-diameter )
that touch their neighbours among the pins given are refused with status 1, naming the smallest
diameter that works, unless
.B \-\-force
writes them with a warning.)"},
    {K::kGcode,
     "gcode",
     "G-code for a string-art winding machine, or its steps as CSV",
     {{F::kGcode, MakeGcode, ""}, {F::kCsv, MakeGcodeCsv, ""}},
     nullptr,
     DesignUse::kAlways,
     true,
     false,
     {"--axis", "--feed", "--hook", "--diameter (for the thread)", "--by-colour", "--palette"},
     R"(G-code for a string-art winding machine: a ring that turns on a rotary axis
.RB ( \-\-axis ,
A by default, in degrees, pin 1 at 0 and the pins' numbers growing with the angle, at
.B \-\-feed
degrees a minute) under a thread guide that hooks each pin
.RB ( \-\-hook ,
G-code lines); the ring turns the shorter way to each pin; a pause
.RB ( M0 )
names the colour to tie on before its first pin and at every thread change; a header of
comments gives the design, its code, the pins and the thread. The pins are visited in the order
of
.B twl\-export list
with the same options. As CSV
.RB ( step,pin,angle_deg,turn_deg,direction ),
the same steps for any other machine.)"},
    {K::kCode,
     "code",
     "prints the design's short code",
     {},
     PrintCode,
     DesignUse::kAlways,
     false,
     false,
     {},
     R"(Prints the design code on standard output.)"},
}};

// The option's name of an entry of a command's options ("--diameter (needed)").
std::string_view OptionName(std::string_view entry) {
  // Cuts an entry at its first space, so "--diameter (needed)" gives "--diameter". An entry
  // without a note has no space: find returns npos, and substr then keeps the whole text. The view
  // points into the entry's own characters and copies nothing.
  return entry.substr(0, entry.find(' '));
}

}  // namespace

// A view of the table itself, in table order, valid as long as the program runs. The array's count
// is written out by hand: a new row needs it raised, and a count above the number of rows would
// leave blank entries at the end that every loop here would visit.
std::span<const CommandEntry> ExportCommands() {
  return kCommands;
}

// Finds the row by its kind rather than by position, so rows can be reordered without breaking the
// lookup. The reference points into the table and stays valid.
const CommandEntry& CommandOf(ExportKind kind) {
  for (const CommandEntry& command : kCommands) {
    if (command.kind == kind) return command;
  }
  // Each row has a kind of its own, and a kind without a row gets the first one, "screen", so the
  // reference is valid in every case. Moving another row to the front changes this fallback.
  return kCommands.front();
}

// Asks MakerOf rather than keeping a list of its own, so a format counts as written exactly when
// there is a function to make it. For "code", whose list of writers is empty, the answer is false
// for every format.
bool Writes(const CommandEntry& command, ExportFormat format) {
  return MakerOf(command, format) != nullptr;
}

// The function that makes this format for this command, or null when the command does not write
// it: "spin" has one for GIF and null for PDF. A caller must test for null, or ask Writes first,
// before calling the result.
Maker MakerOf(const CommandEntry& command, ExportFormat format) {
  for (const FormatMaker& writes : command.writes) {
    // The first match wins, so a format listed twice in a row would use only its earlier maker.
    if (writes.format == format) return writes.make;
  }
  return nullptr;
}

// Decides whether an option may follow a command. The general options are settled by the rules at
// the top, which is why the table's rows do not list them; the rest are looked up in the row.
// `option` is the bare name with its dashes and without a value.
bool TakesOption(const CommandEntry& command, std::string_view option) {
  // Every command that writes a file takes where and as what; every one that reads a design in
  // all cases takes a demonstration for it.
  // --version stands before a command only.
  if (option == "--help") return true;
  // Answered before the table is consulted, so CommandsTaking gives an empty set for it.
  if (option == "--version") return false;
  // "code" prints its result and has no writers, so it refuses both. A command given its first
  // writer starts to take them with no other change.
  if (option == "--output" || option == "--format") return command.writes.size() > 0;
  // "template" and "pins" are marked kWithUsedPins, as they need a design only for --used-pins, so
  // they refuse --demo; the other eight commands take it.
  if (option == "--demo") return command.design == DesignUse::kAlways;
  // The whole name must match: "--pins" is taken by "picture", while "--used-pins" and a shortened
  // "--pin" are not. The note after a name is cut off first, or "--diameter" would never match
  // "--diameter (needed)".
  return std::any_of(command.options.begin(), command.options.end(),
                     [&](std::string_view entry) { return OptionName(entry) == option; });
}

// The reverse question to TakesOption: which commands accept an option. It is worked out from the
// same rules, so the two answers agree. "--hook" gives the set with only "gcode", "--jumps" gives
// "list" and "player", and "--help" gives all ten.
CommandSet CommandsTaking(std::string_view option) {
  // Zero is the empty set, and it is also the result for an option that no command knows, so a
  // caller can tell a misspelt option from one given to the wrong command. "--version" gives zero
  // as well.
  CommandSet set = 0;
  for (const CommandEntry& command : kCommands) {
    // Each kind is turned into a set of one and merged in by OR, so the order of the rows does not
    // matter.
    if (TakesOption(command, option)) set |= CommandsOf({command.kind});
  }
  return set;
}

// Turns a typed word into a command. The match is exact and case-sensitive: "list" is found,
// "List" and "lis" are not.
std::optional<ExportKind> FindCommand(std::string_view word) {
  for (const CommandEntry& command : kCommands) {
    if (command.name == word) return command.kind;
  }
  // Unlike CommandOf there is no fallback row here, so an unknown word can be told apart from
  // "screen".
  return std::nullopt;
}

// Joins words as a sentence would: none gives an empty text, one stands alone, two give "a or b",
// three give "a, b or c". CommandList and FormatsInWords both build their text with it.
std::string JoinedWithOr(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The separator goes in front of a word, so the first gets none. With three words, i = 1 gives
    // ", " because 2 is not 3, and i = 2 gives " or " because 3 is the count.
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

// The command names for a message, built from the table so that a new row appears by itself. As
// the table stands, the text ends in "pins, gcode or code".
std::string CommandList() {
  std::vector<std::string> names;
  for (const CommandEntry& command : kCommands) names.emplace_back(command.name);
  return JoinedWithOr(names);
}

// The formats a command writes, in the order of its row, joined like the command names. For "code"
// the text is empty, so a sentence built round it needs a case of its own.
std::string FormatsInWords(const CommandEntry& command) {
  std::vector<std::string> words;
  for (const FormatMaker& writes : command.writes) {
    const ExportFormat format = writes.format;
    // A format whose files are named otherwise says how.
    const FormatEntry& entry = FormatOf(format);
    // A string of its own, since the extension may be added to it and the table entry must stay as
    // it is.
    std::string word(entry.name);
    // A format named "text" with the extension "txt" would read "text (.txt)", while one whose
    // name and extension are the same is given just once.
    if (entry.extension != entry.name) word += " (." + std::string(entry.extension) + ")";
    words.push_back(word);
  }
  return JoinedWithOr(words);
}

}  // namespace twl::exporter
