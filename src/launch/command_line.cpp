// What --help says: what the program is, how it is used, its window keys and the environment
// variables that set up the window and the headless runs.
#include "launch/command_line.h"

#include "launch/program_version.h"

namespace twl {

namespace {

// Answers the command line of both programs before they do anything else with it: no argument lets
// the program go on, a lone help or version option prints to the output stream, and anything else
// is an error on the error stream. The help is one of two introductions, picked by program name,
// followed by a common part. It is all plain text, so nothing here reads the variables it
// describes, and their defaults must be kept in step by hand.
constexpr char kTwlAbout[] = R"(Usage: twl [--help | --version]

TWL (Threadwhirl) designs animated thread pictures: threads wound round 628
pins on a circle, as triangles or chained chords in up to 16 colours, that spin
by rotating the palette. It is driven by single keys on its menus; designs are
saved as NAME.T^W in the current folder. The menus answer upper-case letters
only: switch Caps Lock on (the window's title then ends in CAPS).
)";

constexpr char kDoclstAbout[] = R"(Usage: doclst [--help | --version]

DOCLST prints the ten-page user manual of TWL on the printer named by
TWL_PRINTER (by default the print spooler, else the file LPT1.PRN in the
current folder). TWL starts it from its help menu.
)";

// The line break straight after the opening parenthesis is part of the text and makes the blank
// line between the introduction and this part. In these raw strings a closing parenthesis directly
// followed by a double quote would end the text early.
constexpr char kCommon[] = R"(
Window keys (not passed to the program):
  PrtSc or Ctrl+F5   save the screen as SCREEN01.PNG, SCREEN02.PNG, ...
                     (640 x 350) in the current folder; Ctrl+F5 works where
                     the desktop takes PrtSc for itself
  Alt+Enter or F11   full screen on and off
  Caps Lock          the emulated keyboard's own Caps Lock
  a mouse click      on a menu line such as "(T) = Triangle Rotate Function"
                     types its letter
  Closing the window ends the program, like switching the machine off.

Environment variables of the window:
  TWL_FULLSCREEN=1         start full screen
  TWL_SCALE=smooth         (default) scale up by whole multiples, then smoothly
                           to the window's size: every pixel row equally high,
                           edges crisp
  TWL_SCALE=nearest        plain nearest-pixel scaling
  TWL_CAPSLOCK=on          the emulated Caps Lock starts on (otherwise as the
                           desktop's)
  TWL_SCREEN_PRINT_ASPECT=4:3
                           each screen print also saves a 640 x 480 copy at
                           4:3, SCREENnn-4x3.PNG beside SCREENnn.PNG

Other environment variables:
  TWL_DISPLAY=headless     no window: keys from the script TWL_KEYS, snapshots
                           into the folder TWL_SNAPSHOTS, virtual time
  TWL_PRINTER              the printer: a file or device to append to, or
                           |command to pipe into
  TWL_PRINTER_TIMEOUT=10   seconds the printer may take to answer before the
                           print fails (10 unless set; fractions such as 0.5)
  TWL_ADAPTER              the display adapter: EGA (default) or VGA; CGA or MDA
                           cannot show the graphics mode

Options:
  --help      shows this and ends
  --version   shows the version and ends
)";

}  // namespace

// An empty result means there was nothing to handle; a number is the exit status, 0 after help or
// version and 2 after a wrong argument.
std::optional<int> HandleCommandLine(const std::string& name, const std::vector<std::string>& args,
                                     std::ostream& out, std::ostream& err) {
  // Must come first, since front() on an empty vector is undefined.
  if (args.empty()) return std::nullopt;
  const std::string& arg = args.front();
  if (args.size() == 1 && (arg == "--help" || arg == "-h")) {
    // Any name other than exactly "doclst" gets the TWL introduction.
    out << (name == "doclst" ? kDoclstAbout : kTwlAbout) << kCommon;
    return 0;
  }
  if (args.size() == 1 && arg == "--version") {
    out << name << " " << kProgramVersion << "\n";
    return 0;
  }
  // A valid option gets this far only when more arguments follow it, so args[1] exists and is the
  // one to blame: "--help foo" reports "foo", while "foo --help" reports "foo" as the first
  // argument.
  const std::string& wrong = arg == "--help" || arg == "-h" || arg == "--version" ? args[1] : arg;
  err << name << ": unknown argument \"" << wrong << "\" (the program takes none)\nTry '" << name
      << " --help'.\n";
  return 2;
}

}  // namespace twl
