// DOCLST, the manual printer of TWL.
#include "launch/front_end_choice.h"
#include "manual/manual_printer.h"

int main() {
  return twl::RunOnMachine("doclst", twl::PrintManual);
}
