// twl-export: pictures, spins, pin templates and winding lists of TWL designs.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <iostream>
#include <string>
#include <vector>

#include "export/command/export_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = twl::exporter::RunExport(args, std::cout, std::cerr);
  // Cairo and the font configuration keep caches for the life of the process; giving them back
  // lets leak checkers see that nothing else is left.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
