// The help screens' texts. Each states what the function really does: the rows and titles are
// fixed, the wording is ours; the printed manual (DOCLST) states the same facts word for word.
#include "help/help_texts.h"

#include <algorithm>

namespace twl {

namespace {

// Holds the help pages as constant tables in three layers: text rows with their screen row, pages
// in viewing order, and an entry per menu letter that HelpScreenFor looks up. ShowHelpPages clears
// the screen for each page, writes its rows and waits for a key, adding no text of its own, so
// every page here must end with the key prompt. Rows begin at 2 or later because the cursor has
// already moved down one line. Numbers in the texts that mirror the program's behaviour are plain
// words and have to be kept in step by hand.
constexpr TextRow kTrianglePage1[] = {
    {2, "  Triangle Rotate Function Help Screen:"},
    {4, "  TWL winds coloured threads around 628 pins that stand equally spaced on a"},
    {5, "  circle, numbered clockwise from pin 1 at the top. A triangle design winds"},
    {6, "  three lines in one colour: with line lengths of 99 and 50 and a rotational"},
    {7, "  index of 4, the first line runs from pin 1 clockwise to pin 100, the second"},
    {8, "  goes 50 pins further to pin 150, and the third runs back up to pin 5. The"},
    {9, "  start was pin 1, so the triangle ends 4 pins further on: that offset of 4 is"},
    {10, "  the rotational index. The next colour winds the same triangle path from pin"},
    {11, "  5, keeping the offset of 4, and so on: each selected colour winds one"},
    {12, "  triangle in turn, then the first colour comes again, until the start pin has"},
    {13, "  gone around the whole circle as many times as the number of rotations says."},
    {14, "  A smaller rotational index packs the triangles closer together, so that more"},
    {15, "  of them are needed for each turn around the circle."},
    {17, kPressAnyKey},
};

// The Rotation Offset asked for here is the rotational index of the page before: an offset of 4
// takes 628 / 4 = 157 triangles for one turn of the circle, an offset of 2 takes 314. The ranges 1
// to 628 and .001 to 500 are also printed on the one line and two line pages, so a changed limit
// must be changed there too.
constexpr TextRow kTrianglePage2[] = {
    {3, "  The (T) Triangle Rotate Function asks for the lengths of Line No.1 and Line"},
    {4, "  No.2 (1 to 628 pins), then for the number of 360 degree rotations (.001 to"},
    {5, "  500), then for the Rotation Offset: the number of pins to the right of pin 1"},
    {6, "  at the top (1 to 628). Choose the palette (P) at the main menu before the"},
    {7, "  colours. Type up to 16 colour codes (0 to 15), a code above 15 to end; once"},
    {8, "  they are confirmed with (Y) the pattern is drawn at once."},
    {10, "  See other Help Screens for info about what happens next..."},
    {12, kPressAnyKey},
};

// The order here is the viewing order: ShowHelpPages walks the pages from front to back with a key
// after each, then goes to the help menu. A page left out of this list is not shown.
constexpr HelpPage kTrianglePages[] = {{kTrianglePage1}, {kTrianglePage2}};

// The sample pins come from adding the length: 1 + 88 = 89, then 177, then 265. Past pin 628 the
// count wraps, so a length of 157 goes 1, 158, 315, 472 and is back at pin 1 after four lines, the
// simple figure of the text. The prompt stands on row 24, the lowest row used in these tables, so
// longer text belongs on a second page.
constexpr TextRow kOneLinePage1[] = {
    {2, "  One Line Segment Rotate Function Help Screen:"},
    {4, "  The one line segment pattern winds one line at a time, and every line starts"},
    {5, "  at the pin where the line before it ended. With a line length of 88 the"},
    {6, "  first colour runs from pin 1 at the top clockwise to pin 89, the next colour"},
    {7, "  from pin 89 on to pin 177, the next one on to pin 265, and so on around the"},
    {8, "  circle: one line for each selected colour, then the first colour again. The"},
    {9, "  number of rotations sets how long the winding goes on: one rotation draws"},
    {10, "  about 628 lines in all, shared among the colours in turn, two rotations"},
    {11, "  about 1256 lines. A line length that divides 628 evenly, such as 157, keeps"},
    {12, "  returning to the same pins and draws a simple figure; other lengths wander"},
    {13, "  around the circle and fill it with a web of lines."},
    {15, "  The (O) One Line Segment Rotate Function asks for the length of the"},
    {16, "  single line (1 to 628 pins), then for the number of 360 degree rotations"},
    {17, "  of the pattern (.001 to 500). Numbers below 1.0 are allowed for the"},
    {18, "  rotations and draw only part of the pattern. Choose the palette first,"},
    {19, "  then type the colour codes and confirm them with (Y): the pattern is"},
    {20, "  drawn at once."},
    {22, "  See other Help Screens for info about what happens next..."},
    {24, kPressAnyKey},
};

constexpr HelpPage kOneLinePages[] = {{kOneLinePage1}};

// Each pair moves on by 55 + 100 = 155 pins, so pairs start at pins 1, 156, 311 and 466. The 628
// lines of one rotation make 628 / 2 = 314 pairs. For a regular figure the sum must divide 628:
// lengths of 57 and 100 add up to 157 and close after four pairs.
constexpr TextRow kTwoLinePage1[] = {
    {2, "  Two Line Segment Rotate Function Help Screen:"},
    {4, "  The two line segment pattern winds two lines at a time in one colour, each"},
    {5, "  line starting where the one before it ended. With lengths of 55 and 100 the"},
    {6, "  first colour runs from pin 1 at the top clockwise to pin 56, then 100 pins"},
    {7, "  further to pin 156, which gives the lines from pin 1 to 56 and from pin 56"},
    {8, "  to 156. The next colour goes on from pin 156 to pin 211 and on to pin 311,"},
    {9, "  the next from pin 311 to 366 and on to 466, and so on: one pair of lines for"},
    {10, "  each selected colour, then the first colour again. The number of rotations"},
    {11, "  sets how long the winding goes on: one rotation draws about 628 lines in"},
    {12, "  all, 314 pairs shared among the colours in turn. Two lengths that add up to"},
    {13, "  a number dividing 628 evenly draw a regular figure; others fill the circle"},
    {14, "  with a web of lines."},
    {16, kPressAnyKey},
};

constexpr TextRow kTwoLinePage2[] = {
    {3, "  The (W) Two Line Segment Rotate Function asks for the lengths of"},
    {4, "  Line No.1 and Line No.2 (1 to 628 pins each), then for the"},
    {5, "  number of 360 degree rotations (.001 to 500); numbers below 1.0"},
    {6, "  are allowed and draw only part of the pattern. Choose the"},
    {7, "  palette first, then the colours; after (Y) the pattern is drawn"},
    {8, "  at once."},
    {10, "  See other Help Screens for info about what happens next..."},
    {12, kPressAnyKey},
};

constexpr HelpPage kTwoLinePages[] = {{kTwoLinePage1}, {kTwoLinePage2}};

constexpr TextRow kLastDesignPage1[] = {
    {2, "  Last Design Re-Display Function Help Screen:"},
    {4, "  At the main menu (L) draws the last design again, with the same numbers and"},
    {5, "  colours, in the palette in force."},
    {7, "  When it has been drawn, press (Q) or (M) for its data table and answer (Y)"},
    {8, "  there to save it. It can also be saved later with (S) at the main menu,"},
    {9, "  which shows the same data table. Right after the start of TWL there is no"},
    {10, "  design yet, and (L) shows the first demo design instead."},
    {12, "  The program remembers which type of design it was and draws it the same way"},
    {13, "  each time, until a new design is entered, loaded or run from the demo menu."},
    {15, "  See Save Data Help Screen for more info..."},
    {17, kPressAnyKey},
};

constexpr HelpPage kLastDesignPages[] = {{kLastDesignPage1}};

constexpr TextRow kRotateColorsPage1[] = {
    {2, "  Rotate Colors Function Help Screen:"},
    {4, "  Read the (X) Time Delays and Options screens first. With the Automatic"},
    {5, "  Rotate Colors Flag ON the (R) key is not needed: the colours begin to spin"},
    {6, "  by themselves when the View Design Time Delay has ended. With the flag OFF,"},
    {7, "  (R) starts the spinning while the delay counts. The design is not redrawn:"},
    {8, "  the colours chosen for it are taken from the current palette and rotated"},
    {9, "  through the attribute numbers on the screen, so that they travel around the"},
    {10, "  pattern and it seems to turn."},
    {12, kPressAnyKey},
};

constexpr TextRow kRotateColorsPage2[] = {
    {3, "  Press (R) or (C) during the View Design Time Delay to start the rotation at"},
    {4, "  once. The comma key (marked \"<\") slows it down, the period key (marked \">\")"},
    {5, "  speeds it up. The number in the upper right corner is the pause after each"},
    {6, "  colour change, 5 at the least; it helps you find your preferred speed, which"},
    {7, "  you can then set with (X). These values are not yet stored on the design"},
    {8, "  data file. Use capital letters: Caps Lock on."},
    {10, "  (Q) stops the spin, restores the palette and shows the data table."},
    {12, "  See Set Time Delays and Options Help Screen for more info..."},
    {14, kPressAnyKey},
};

// Filed under C in kHelpScreens, because R there leads to the demo pages, as R on the main menu
// leads to the demo menu. The R and C in the text are keys for a design being viewed, not menu
// letters.
constexpr HelpPage kRotateColorsPages[] = {{kRotateColorsPage1}, {kRotateColorsPage2}};

constexpr TextRow kPalettePage1[] = {
    {2, "  Palette Select Function Help Screen:"},
    {4, "  (A) selects the Standard IBM Palette of 16 colours."},
    {6, "  (B) selects the Rainbow Colors Palette."},
    {8, "  (C) selects the New Psychedelic Palette, a custom palette."},
    {10, "  (D) Tints and Shades No.1 is announced for a later revision; it only beeps."},
    {12, "  The selected palette is shown below the palette menu, with the question"},
    {13, "  whether it is the one you want: (N) shows the menu again, (Y) returns to the"},
    {14, "  main menu with the palette kept in memory. (Q) leaves with the palette as it"},
    {15, "  was."},
    {17, kPressAnyKey},
};

constexpr TextRow kPalettePage2[] = {
    {3, "  Choose the palette before the colours of a new design. Grey or dark blue"},
    {4, "  between bright colours give a good contrast. Do not choose colour 0 (black):"},
    {5, "  it is always the background of the screen, and during a colour rotation the"},
    {6, "  whole background would flash."},
    {8, "  The palette is not saved with a design. The data of the last design are"},
    {9, "  retained, so (L) Last Design Re-Display shows it again in the new palette"},
    {10, "  without loading it again."},
    {12, "  See Get Data Files Help Screen for more info..."},
    {14, kPressAnyKey},
};

constexpr HelpPage kPalettePages[] = {{kPalettePage1}, {kPalettePage2}};

// The two endings described here are branches of HandleError for the same failure, a file not
// found: while DiskStep is kListingStep the key leads to the main menu, otherwise back to the
// dialogue. The message is quoted from there, so a rewording must be made in both places.
constexpr TextRow kGetFilesPage1[] = {
    {2, "  Get Data Files From Disk Function Help Screen:"},
    {4, "  (G) at the main menu lists the design data files (.T^W) of the current"},
    {5, "  directory. A blue box of 8 characters then takes the name of the file: type"},
    {6, "  it without the .T^W extension and press Enter. MENU or QUIT in the box"},
    {7, "  returns to the main menu. A correct name loads the file and starts drawing"},
    {8, "  the pattern at once, in the palette in force."},
    {10, "  Otherwise an error message is shown at the bottom of the screen, usually"},
    {11, "  Disk File Not Found - Enter Again, and any key brings the directory back for"},
    {12, "  another name. When the directory holds no design data file at all, the"},
    {13, "  message says so and any key returns to the main menu."},
    {15, "  See Delete Data Files Help Screen for more info..."},
    {17, kPressAnyKey},
};

constexpr HelpPage kGetFilesPages[] = {{kGetFilesPage1}};

// The data table comes before the name because the main menu ties S to ShowDataTable, not to the
// save dialogue. NONAME.T^W is the value StartUp gives DataFileName. The name is typed bare
// because SaveDialogue appends the extension itself: ROSE becomes ROSE.T^W.
constexpr TextRow kSaveFilesPage1[] = {
    {2, "  Save Data Files To Disk Function Help Screen:"},
    {4, "  (S) at the main menu shows the data table of the current"},
    {5, "  design. The file name shown is NONAME.T^W when the data were"},
    {6, "  neither saved nor loaded, NEWTWL.T^W for a new pattern that"},
    {7, "  was never saved, the demo's own name after a demonstration"},
    {8, "  design, and the name the data were loaded or saved under"},
    {9, "  otherwise."},
    {11, "  The type of design is shown too, with the line lengths,"},
    {12, "  the rotations, the rotational index and the number of"},
    {13, "  colours."},
    {15, "  Then comes the question Save Data For Pattern to Disk: (Y) and Enter"},
    {16, "  lead to typing a name, (N) and Enter return to the main menu. The name"},
    {17, "  of up to 8 letters or digits goes into a blue box of 8 characters,"},
    {18, "  without the .T^W extension. MENU or QUIT in the box returns to the main"},
    {19, "  menu."},
    {21, kPressAnyKey},
};

// A file is replaced without a question because SaveDialogue goes from the accepted name straight
// to WriteDesignFile. The warning is only a hint, printed when DirectoryFull is set, and the name
// is still asked for. After an invalid name HandleError takes a key, blanks its message on rows 21
// and 22, and returns to the save dialogue because DiskStep is kSaveStep.
constexpr TextRow kSaveFilesPage2[] = {
    {3, "  A valid name saves the data at once, replacing a file of the same"},
    {4, "  name without asking. Else an error message appears at the bottom,"},
    {5, "  usually Invalid Disk File Name, and after any key you type another"},
    {6, "  name. When the last directory listing showed 57 files or more, the"},
    {7, "  save warns that it is time to delete some; the directory screen has"},
    {8, "  room for 64."},
    {10, "  See Get Data Files Help Screen for more info..."},
    {12, kPressAnyKey},
};

constexpr HelpPage kSaveFilesPages[] = {{kSaveFilesPage1}, {kSaveFilesPage2}};

// After a file is not found, HandleError comes back to the delete dialogue only while DiskStep is
// kDeleteStep. During kListingStep the same failure means an empty directory list and leads to the
// main menu.
constexpr TextRow kDeleteFilesPage1[] = {
    {2, "  Delete Data Files From Disk Function Help Screen:"},
    {4, "  (D) at the main menu lists the design data files of the current directory. A"},
    {5, "  red box of 8 characters takes the name of the file to delete, typed without"},
    {6, "  the .T^W extension. MENU or QUIT in the box returns to the main menu. A"},
    {7, "  correct name shows the data table of that file at once; otherwise the error"},
    {8, "  message, usually Disk File Not Found, and any key brings the directory back."},
    {10, "  The data table of the file shows its line lengths, rotations, rotational"},
    {11, "  index and number of colours, so that you can make sure it is the one to go,"},
    {12, "  and asks Is This The Data To DELETE (Y/N/Q). The current design in memory is"},
    {13, "  not touched by looking at it."},
    {15, kPressAnyKey},
};

// The 64 files here and the 57 and 64 on the second save page describe the same directory screen,
// so they have to change together.
constexpr TextRow kDeleteFilesPage2[] = {
    {3, "  (Y) deletes the file and reports it, then asks whether to delete another"},
    {4, "  file. (N) shows the directory again with the file still there, and (Q)"},
    {5, "  returns straight to the main menu. At these questions lower case letters"},
    {6, "  work as well."},
    {8, "  Delete old files to make room on the directory screen, which lists up to 64"},
    {9, "  data files. Sets of data files can also be kept in other directories: start"},
    {10, "  TWL from the directory that holds the set you want to work with, since the"},
    {11, "  program lists, loads, saves and deletes design files in the current"},
    {12, "  directory only."},
    {14, "  See Save Data Files Help Screen for more info..."},
    {16, kPressAnyKey},
};

constexpr HelpPage kDeleteFilesPages[] = {{kDeleteFilesPage1}, {kDeleteFilesPage2}};

// These first values repeat what StartUp sets on each run: VDTD 10, SCRD 50, PDSI 5 and ARCF
// false. Nothing links the text to them, so a new default there needs a new sentence here.
constexpr TextRow kOptionsPage1[] = {
    {2, "  Time Delays and Options Menu Help Screen:"},
    {4, "  (X) at the main menu opens the Time Delays and Options Menu, whose pages"},
    {5, "  explain themselves: (T) sets the three time delay values and (A) the"},
    {6, "  Automatic Rotate Colors Flag."},
    {8, "  The settings last until you quit TWL. They are not kept in the design files,"},
    {9, "  and every start of the program begins again with a delay of 10 seconds, a"},
    {10, "  rotation delay of 50, a step of 5 and the flag OFF."},
    {12, kPressAnyKey},
};

constexpr HelpPage kOptionsPages[] = {{kOptionsPage1}};

constexpr TextRow kDemosPage1[] = {
    {2, "  Demo TWL Designs Menu Help Screen:"},
    {4, "  (R) at the main menu opens the menu of demonstration designs. Each one runs"},
    {5, "  when the number beside its name is pressed and behaves like any other"},
    {6, "  design, with the view delay and the colour rotation. Each has a file name of"},
    {7, "  its own, shown on its data table, and its data can be saved under a name of"},
    {8, "  yours as the start of your own designs."},
    {10, kPressAnyKey},
};

constexpr HelpPage kDemosPages[] = {{kDemosPage1}};

constexpr HelpScreen kHelpScreens[] = {
    {'T', kTrianglePages},     {'O', kOneLinePages}, {'W', kTwoLinePages},  {'L', kLastDesignPages},
    {'C', kRotateColorsPages}, {'P', kPalettePages}, {'G', kGetFilesPages}, {'S', kSaveFilesPages},
    {'D', kDeleteFilesPages},  {'X', kOptionsPages}, {'R', kDemosPages},
};

}  // namespace

// The span views the constant table and copies nothing. The table lives for the whole run, so a
// caller may keep the span.
std::span<const HelpScreen> HelpScreens() {
  return kHelpScreens;
}

// The result refers into the static table, not to a temporary, and ShowHelpPages relies on that
// when it loops over the pages of the result directly. Letters are compared exactly: 'C' finds the
// colour rotation pages, while 'c' matches nothing.
const HelpScreen& HelpScreenFor(char key) {
  const auto* found = std::find_if(std::begin(kHelpScreens), std::end(kHelpScreens),
                                   [key](const HelpScreen& screen) { return screen.key == key; });
  // When nothing matches, find_if gives the end pointer, which must not be dereferenced, hence the
  // test. An unknown letter is no failure but gives the triangle screen, so callers need no check
  // of their own.
  return found != std::end(kHelpScreens) ? *found : kHelpScreens[0];
}

}  // namespace twl
