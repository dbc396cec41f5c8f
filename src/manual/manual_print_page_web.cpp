// Page 9 of the manual in the web edition: the page has no command line to start the manual
// printer from, and its printer is the page's own, whose pages the page offers for download and
// for the browser's print dialogue (as the manual print's help screen says).
#include "manual/manual_print_page.h"

namespace twl {

namespace {

constexpr std::array kPrintHelpLines{
    ManualLine{15, "Print Out of Users Manual - Help Screen:"},
    ManualLine{17, "This is the way it looks when you run the TWL Main Program:"},
    ManualLine{19, "To print this manual, set up the printer, switch it on line and"},
    ManualLine{20, "answer (Y) below. The manual printer DOCLST prints the ten pages,"},
    ManualLine{21, "and the program returns to the help menu when it has finished."},
    ManualLine{23, "In this web page the pages go to the page's printer: once DOCLST"},
    ManualLine{24, "has finished, the page offers them below the screen, to download"},
    ManualLine{25, "as LPT1.PRN or to print through the browser's print dialogue."},
    ManualLine{27, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ? Y"},
    ManualLine{29, "In the Program you press (Y) Yes to print the manual or "},
    ManualLine{30, "press (N) No to return to the TWL Help Screen Menu."},
};

constexpr auto kPage9 = PageNine(kPrintHelpLines);

}  // namespace

std::span<const ManualLine> ManualPrintPageText() {
  return kPage9;
}

}  // namespace twl
