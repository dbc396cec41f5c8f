// The explanation rows of the manual print page ("M") on the desktop, where the manual printer
// can also be started from the command line and its pages go to the printer TWL_PRINTER names.
// The web edition has its own (manual_print_text_web.cpp); the build takes one of the two.
#include "help/help_texts.h"

namespace twl {

namespace {

constexpr TextRow kManualPrintExplanation[] = {
    {4, "  There are two ways to print this manual. The first: set up the printer,"},
    {5, "  switch it on line and answer (Y) below. The manual printer DOCLST prints"},
    {6, "  the ten pages, and the program returns to the help menu when it has"},
    {7, "  finished."},
    {9, "  The second: leave the main program with (Q) at the main menu, set up the"},
    {10, "  printer, type DOCLST and press Enter. After printing, start the main program"},
    {11, "  again by typing TWL and Enter. The pages go to the printer that TWL_PRINTER"},
    {12, "  names, else to the print spooler (lp) when one is installed, else to the"},
    {13, "  file LPT1.PRN in the current directory."},
};

}  // namespace

std::span<const TextRow> ManualPrintExplanation() {
  return kManualPrintExplanation;
}

}  // namespace twl
