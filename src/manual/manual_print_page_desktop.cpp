// Page 9 of the manual on the desktop, where the manual printer can also be started from the
// command line and its pages go to the printer TWL_PRINTER names.
#include "manual/manual_print_page.h"

namespace twl {

namespace {

constexpr std::array kPrintHelpLines{
    ManualLine{15, "Print Out of Users Manual - Help Screen:"},
    ManualLine{17, "This is the way it looks when you run the TWL Main Program:"},
    ManualLine{19, "There are two ways to print this manual. The first: set up the"},
    ManualLine{20, "printer, switch it on line and answer (Y) below. The manual"},
    ManualLine{21, "printer DOCLST prints the ten pages, and the program returns to"},
    ManualLine{22, "the help menu when it has finished."},
    ManualLine{24, "The second: leave the main program with (Q) at the main menu, set"},
    ManualLine{25, "up the printer, type DOCLST and press Enter. After printing,"},
    ManualLine{26, "start the main program again by typing TWL and Enter. The pages"},
    ManualLine{27, "go to the printer that TWL_PRINTER names, else to the print"},
    ManualLine{28, "spooler (lp) when one is installed, else to the file LPT1.PRN in"},
    ManualLine{29, "the current directory."},
    ManualLine{31, "Do You Want to Print Your TWL Manual Now (Y/N - RET)  ? Y"},
    ManualLine{33, "In the Program you press (Y) Yes to print the manual or "},
    ManualLine{34, "press (N) No to return to the TWL Help Screen Menu."},
};

constexpr auto kPage9 = PageNine(kPrintHelpLines);

}  // namespace

std::span<const ManualLine> ManualPrintPageText() {
  return kPage9;
}

}  // namespace twl
