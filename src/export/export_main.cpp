// twl-export: pictures, spins, pin templates and winding lists of TWL designs.
#include <iostream>
#include <string>
#include <vector>

#include "export/export_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return twl::exporter::RunExport(args, std::cout, std::cerr);
}
