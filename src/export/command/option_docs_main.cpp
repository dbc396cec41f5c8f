// twl_export_docs: fills the templates of twl-export's bash completion and manual page from its
// option table, at build time.
//   twl_export_docs completion TEMPLATE OUTPUT
//   twl_export_docs manual TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "export/command/option_docs.h"

int main(int argc, char** argv) {
  const std::string what = argc == 4 ? argv[1] : "";
  if (what != "completion" && what != "manual") {
    std::cerr << "usage: twl_export_docs completion|manual TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "twl_export_docs: " << argv[2] << ": cannot read\n";
    return 1;
  }
  const twl::Result<std::string> filled = what == "completion"
                                              ? twl::exporter::FillCompletion(text.str())
                                              : twl::exporter::FillManual(text.str());
  if (!filled) {
    std::cerr << "twl_export_docs: " << argv[2] << ": " << filled.message() << "\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << *filled;
  out.close();
  if (!out) {
    std::cerr << "twl_export_docs: " << argv[3] << ": cannot write\n";
    return 1;
  }
  return 0;
}
