// TWL in a web page: the designer on the web front end, with the manual printer DOCLST started
// in the same page from the help menu. The page has mounted the browser's storage as the
// current folder before this runs, and passes the design its address carries ("#d=CODE") as
// the arguments "--design CODE".
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "frame/start_up.h"
#include "manual/manual_printer.h"
#include "model/design_code.h"
#include "platform/machine.h"
#include "platform/run_to_end.h"
#include "platform/web/web_front_end.h"

namespace {

// The printer is a file in the page's memory; the page offers it as a download when a print
// has ended.
constexpr const char* kPrinterFolder = "/printer";
constexpr const char* kPrinterFile = "/printer/LPT1.PRN";

// The design of the page's address, or nothing (with a message on the page when the address
// has a design TWL cannot draw).
std::optional<twl::DesignNumbers> AddressDesign(int argc, char** argv,
                                                twl::WebFrontEnd& front_end) {
  if (argc < 3 || std::string_view(argv[1]) != "--design") return std::nullopt;
  std::string error;
  std::optional<twl::DesignNumbers> record = twl::DecodeDesignCode(argv[2], error);
  if (!record) {
    front_end.ShowMessage("The address carries no design TWL can draw (" + error +
                              "), so TWL starts at its main menu.",
                          true);
  }
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  // The page's runtime starts with every permission masked; files get the usual ones, as a
  // desktop's shell gives them.
  ::umask(022);
  std::error_code error;
  std::filesystem::create_directories(kPrinterFolder, error);
  ::setenv("TWL_PRINTER", kPrinterFile, 1);

  twl::WebFrontEnd front_end;
  front_end.AddProgram("DOCLST", twl::PrintManual);

  // The page's "share" asks for the code of the design drawn last (the one "S" would save).
  const twl::Program* state = nullptr;
  front_end.SetDesignCode([&state]() -> std::string {
    if (state == nullptr) return "";
    std::string problem;
    return twl::EncodeDesignCode(state->DesignRecord, problem).value_or("");
  });
  twl::StartOptions options;
  options.first_design = AddressDesign(argc, argv, front_end);
  options.started = [&state](const twl::Program& program) { state = &program; };

  int status = 0;
  {
    twl::Machine machine(front_end);
    status =
        twl::RunToEnd(machine, "TWL", [&options](twl::Machine& m) { return StartUp(m, options); });
    state = nullptr;
    front_end.Finish(status);
  }
  return status;
}
