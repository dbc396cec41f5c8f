// Page 1 of the manual: the introduction, the help screen menu as the table of contents, the
// display the programs need, and where to ask.
#include "manual/manual_text.h"

namespace twl {

namespace {

// Holds the first manual page as a fixed table and hands it out as a read-only view; nothing is
// computed or printed here. Each entry pairs a number with one line of text, and the numbers rise
// from 5 to 52, skipping where blocks are parted, as from 8 to 11. The page numbers in the
// contents are plain typed text, so moving a topic to another page means editing its line here by
// hand. One-digit numbers carry an extra leading space, "  2 " against " 10 ", which keeps the
// column aligned.
constexpr ManualLine kPage1[] = {
    {5, "This is the Users Manual of the TWL program, the Threadwhirl"},
    {6, "designer of animated thread pictures: a print-out of its help"},
    {7, "screens with some extra information. The help screen menu that"},
    {8, "follows serves as the table of contents."},
    {11, "                  * *  Table of Contents  * *"},
    {13, "           *  TWL  Help Screen Menu  *            Page No."},
    {15, "        (T) = Triangle Rotate Function ............  2 "},
    {16, "        (O) = One Line Segment Rotate .............  2 "},
    {17, "        (W) = Two Line Segment Rotate .............  3 "},
    {18, "        (L) = Last Design Re-Display ..............  3 "},
    {19, "        (C) = Colors Rotate (R) Function ..........  4 "},
    {20, "        (P) = Palette Select Function .............  4 "},
    {21, "        (G) = Get Data Files From Disk ............  5 "},
    {22, "        (S) = Save Data - of Last Pattern .........  5 "},
    {23, "        (D) = Delete Data Files From Disk .........  6 "},
    {24, "        (X) = Time Delays and Options Menu ........  6 "},
    {25, "        (T) = Time Delays Set Explained ...........  7 "},
    {26, "        (A) = Auto Program Flow Options ...........  8 "},
    {27, "        (R) = Run Demo TWL Designs Menu ...........  9 "},
    {28, "        (M) = Manual - Print Users Manual .........  9 "},
    {29, "        (I) = Info - Licence and Credits .......... 10 "},
    {30, "        (Q) = Quit - Return to TWL Main Menu"},
    {32, "          Select - Turn to Page No. Indicated ?"},
    // The display: what the program needs and how this edition provides it.
    {35, "TWL needs an EGA display of 640 x 350 pixels in 16 colours out"},
    {36, "of 64. On today's computers the program brings that display"},
    {37, "along in a window of its own, which keeps the picture's shape"},
    {38, "when resized; F11 or Alt+Enter switches to full screen and back."},
    {40, "The Print Screen key (PrtSc) saves what the display shows as a"},
    {41, "picture in the current directory: SCREEN01.PNG, SCREEN02.PNG and"},
    {42, "so on. With TWL_DISPLAY set to headless both programs run"},
    {43, "without a window, on a display in memory, for scripts and tests."},
    {45, "Help is at hand if something in TWL puzzles you or does not work"},
    {46, "as this manual says: see the contact line below."},
    {48, "Read the manual through first and mark your questions as you go;"},
    {49, "many are answered on a later page. The bottom of each page is"},
    {50, "left free for your notes."},
    {52, "Contact: see the README file that comes with the program."},
};

}  // namespace

// The view owns nothing: it points into the table above, which has static storage, so a caller may
// keep it for as long as the program runs.
std::span<const ManualLine> ContentsPageText() {
  // The array converts to a span that takes its length from the array's type, so a line added to
  // or removed from the table changes the size with no count to update.
  return kPage1;
}

}  // namespace twl
