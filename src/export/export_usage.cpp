// What twl-export --help prints.
#include "export/export_options.h"

namespace twl::exporter {

// Holds the complete help text as one fixed string, which RunExport writes to its output stream
// for --help before ending with status 0. Nothing in it is computed: commands, defaults, ranges
// and exit statuses are typed out by hand. A change to the option parser, to a default or to the
// status constants beside RunExport therefore has to be repeated here, or the help will disagree
// with the program.
std::string ExportUsage() {
  // In a raw string every space and line break is printed as it stands, so the columns are aligned
  // by hand and the text must not be indented with the code. It starts right behind the opening
  // bracket to avoid an empty first line, and it ends with its own line break, since RunExport
  // adds none. Quotes and backslashes need no escape, but a closing bracket directly followed by a
  // double quote would end the string early.
  return R"(Usage: twl-export COMMAND [OPTIONS] (DESIGN | --demo N) -o OUTPUT
       twl-export template|pins --diameter LENGTH [OPTIONS] -o OUTPUT
       twl-export code (DESIGN | --demo N)

Makes pictures, spins, pin templates, winding lists, a winding player and pin
positions of a TWL design, from the same chord walk the designer draws with.
DESIGN is a design file at any path (NAME.T^W, or NAME as the designer names
it), or a design code such as T-121-0-5-1-9ABCDEF; --demo N takes demonstration
N (1-4, or its name: CLASSIC1, ROTATE7, ROPE1, CLASSIC2).

Commands:
  screen     PNG exactly as the screen shows it: 640 x 350 pixels
  picture    PNG, SVG or PDF at a physical size on the true circle of 628 pins
  spin       animated GIF of the colour rotation, looping without end
  template   SVG or PDF pin template at 1:1, tiled across pages when larger
  list       winding list: CSV, or text (.txt), with the thread it takes
  player     winding player: one HTML file that guides the winding step by step
  pins       the pin positions for a machine: CSV (pin, x, y in mm) or DXF
  code       prints the design's short code

Options:
  -o, --output FILE     the file to write; its extension names the format
                        unless --format does
  --format FORMAT       png, svg, pdf, gif, csv, text, html or dxf
  --palette N           1 Standard IBM (default), 2 Rainbow Colors,
                        3 New Psychedelic
  --aspect 4:3          screen, spin: stretched to 640 x 480 as the monitor was
  --diameter LENGTH     the pin circle: 500mm, 50cm, 1.2m, 20in (bare: mm)
  --page PAPER          picture: A4, A3, A2, A1, A0, Letter, Legal, Tabloid;
                        the circle fills it unless --diameter is given
  --landscape           picture: the page turned
  --margin LENGTH       picture: round the circle or from the page edge
                        (default 10mm)
  --dpi N               picture: PNG pixels per inch (default 300)
  --thread LENGTH       picture: thread width (default 0.3mm)
  --background COLOUR   picture: black (default) or white
  --pins                picture: show the pins
  --delay UNITS         spin: the pause after each palette write, in delay
                        units of 1 ms (TWL's RotationDelay; default 50, >= 5)
  --paper PAPER         template: A4 (default), A3, A2, A1, A0, Letter, Legal,
                        Tabloid, or none (one sheet of its own size)
  --min-spacing LENGTH  template: the pin spacing a nail and thread need
                        (default 5mm)
  --all-pages           template: print the pages without pins too
  --by-colour           list, player: one colour after another instead of the
                        drawing's order
  --wrap LENGTH         list, player: thread a wrap round a pin takes (0)
  --reserve PERCENT     list, player: thread to add on top, such as 10 (0)
  --spool LENGTH        list, player: what a spool holds (500yd, 100m); gives
                        the spools of each colour
  --jumps rim|cut       list, player: a jump carries the thread along the rim
                        (default), or cuts it for a new start
  --help                shows this and ends
  --version             shows the version and ends

Exit status: 0 done, 1 the design or a file failed, 2 a wrong command line.
)";
}

}  // namespace twl::exporter
