// Pages 9 and 10 of the manual: the demonstration designs, the manual print, and the closing
// page with the notice about the distribution terms, a form for the reader's address and room
// for comments.
#include "core/notice_text.h"
#include "manual/manual_text.h"

namespace twl {

namespace {

constexpr ManualLine kPage9[] = {
    {5, "Demo TWL Designs Menu Help Screen:"},
    {7, "(R) at the main menu opens the menu of demonstration designs."},
    {8, "Each one runs when the number beside its name is pressed and"},
    {9, "behaves like any other design, with the view delay and the colour"},
    {10, "rotation. Each has a file name of its own, shown on its data"},
    {11, "table, and its data can be saved under a name of yours as the"},
    {12, "start of your own designs."},
    {15, "Print Out of Users Manual - Help Screen:"},
    {17, "This is the way it looks when you run the TWL Main Program:"},
    {19, "There are two ways to print this manual. The first: set up the"},
    {20, "printer, switch it on line and answer (Y) below. The manual"},
    {21, "printer DOCLST prints the ten pages, and the program returns to"},
    {22, "the help menu when it has finished."},
    {24, "The second: leave the main program with (Q) at the main menu, set"},
    {25, "up the printer, type DOCLST and press Enter. After printing,"},
    {26, "start the main program again by typing TWL and Enter. The pages"},
    {27, "go to the printer that TWL_PRINTER names, else to the print"},
    {28, "spooler (lp) when one is installed, else to the file LPT1.PRN in"},
    {29, "the current directory."},
    {31, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ? Y"},
    {33, "In the Program you press (Y) Yes to print the manual or "},
    {34, "press (N) No to return to the TWL Help Screen Menu."},
};

constexpr std::string_view kCommentLine =
    "_____________________________________________________________";

constexpr ManualLine kPage10[] = {
    {5, "Share TWL with your friends! Its licence lets you give copies of"},
    {6, "the programs and of this manual to anyone, as long as the notice"},
    {7, "below goes with them."},
    {11, kNoticeTitle},
    {12, kNoticeVersion},
    {14, kNoticeTerms[0]},
    {15, kNoticeTerms[1]},
    {16, kNoticeTerms[2]},
    {17, kNoticeTerms[3]},
    {18, kNoticeTerms[4]},
    {19, kNoticeTerms[5]},
    {20, kNoticeTerms[6]},
    {22, kNoticeContact[0]},
    {23, kNoticeContact[1]},
    {24, kNoticeContact[2]},
    {27, kAddressForm[0]},
    {29, kAddressForm[1]},
    {31, kAddressForm[2]},
    {33, "Your comments and ideas for TWL:"},
    {35, kCommentLine},
    {36, kCommentLine},
    {37, kCommentLine},
    {38, kCommentLine},
    {39, kCommentLine},
    {40, kCommentLine},
    {41, kCommentLine},
    {42, kCommentLine},
    {43, kCommentLine},
    {44, kCommentLine},
    {46, "                   * *  THE BEGINNING  * *"},
};

}  // namespace

std::span<const ManualLine> ClosingPageText(int page) {
  if (page == 9) return kPage9;
  return kPage10;
}

}  // namespace twl
