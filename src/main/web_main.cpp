// TWL in a web page: the designer on the web front end, with the manual printer DOCLST started
// in the same page from the help menu. The page has mounted the browser's storage as the
// current folder before this runs.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "frame/start_up.h"
#include "manual/manual_printer.h"
#include "platform/machine.h"
#include "platform/run_to_end.h"
#include "platform/web/web_front_end.h"

namespace {

// The printer is a file in the page's memory; the page offers it as a download when a print
// has ended.
constexpr const char* kPrinterFolder = "/printer";
constexpr const char* kPrinterFile = "/printer/LPT1.PRN";

}  // namespace

int main() {
  // The page's runtime starts with every permission masked; files get the usual ones, as a
  // desktop's shell gives them.
  ::umask(022);
  std::error_code error;
  std::filesystem::create_directories(kPrinterFolder, error);
  ::setenv("TWL_PRINTER", kPrinterFile, 1);

  twl::WebFrontEnd front_end;
  front_end.AddProgram("DOCLST", twl::PrintManual);
  int status = 0;
  {
    twl::Machine machine(front_end);
    status = twl::RunToEnd(machine, "TWL", twl::StartUp);
    front_end.Finish(status);
  }
  return status;
}
