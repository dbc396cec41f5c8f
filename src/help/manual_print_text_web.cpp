// The explanation rows of the manual print page ("M") in the web edition: the page has no
// command line to start the manual printer from, and its printer is the page's own, whose
// pages the page offers for download and for the browser's print dialogue. The desktop's rows
// are in manual_print_text_desktop.cpp; the build takes one of the two.
#include "help/help_texts.h"

namespace twl {

namespace {

constexpr TextRow kManualPrintExplanation[] = {
    {4, "  To print this manual, set up the printer, switch it on line and answer"},
    {5, "  (Y) below. The manual printer DOCLST prints the ten pages, and the program"},
    {6, "  returns to the help menu when it has finished."},
    {8, "  In this web page the pages go to the page's printer: once DOCLST has"},
    {9, "  finished, the page offers them below the screen, to download as LPT1.PRN"},
    {10, "  or to print through the browser's print dialogue."},
};

}  // namespace

std::span<const TextRow> ManualPrintExplanation() {
  return kManualPrintExplanation;
}

}  // namespace twl
