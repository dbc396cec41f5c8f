// DOCLST, the manual printer of TWL.
#include "launch/front_end_choice.h"
#include "manual/manual_printer.h"

int main(int argc, char** argv) {
  return twl::RunProgram("doclst", argc, argv, twl::PrintManual);
}
