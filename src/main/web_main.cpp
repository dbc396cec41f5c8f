// TWL in a web page: the designer on the web front end, with the manual printer DOCLST started
// in the same page from the help menu. The page has mounted the browser's storage as the
// current folder before this runs, and passes the design and palette its address carries
// ("#d=CODE&p=2") as the arguments "--design CODE --palette 2".
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/program.h"
#include "core/screens.h"
#include "frame/start_up.h"
#include "manual/manual_printer.h"
#include "model/design_code.h"
#include "model/palette_table.h"
#include "platform/machine/machine.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/run_to_end.h"
#include "platform/web/web_front_end.h"

// Tells the page where the program state is (nullptr once the program has ended), for the
// calls it makes on it (twl_library.js).
extern "C" void twl_page_program(twl::Program* program);

namespace {

// The printer is a file in the page's memory; the page offers it as a download when a print
// has ended.
constexpr const char* kPrinterFolder = "/printer";
constexpr const char* kPrinterFile = "/printer/LPT1.PRN";

// The value of the argument pair "`option` VALUE", or nothing.
std::optional<std::string_view> OptionValue(int argc, char** argv, std::string_view option) {
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == option) return std::string_view(argv[i + 1]);
  }
  return std::nullopt;
}

// The design of the page's address, or nothing (with a message on the page when the address
// has a design TWL cannot draw).
std::optional<twl::DesignNumbers> AddressDesign(int argc, char** argv,
                                                twl::WebFrontEnd& front_end) {
  const std::optional<std::string_view> code = OptionValue(argc, argv, "--design");
  if (!code) return std::nullopt;
  twl::Result<twl::DesignNumbers> record = twl::DecodeDesignCode(*code);
  if (!record) {
    front_end.ShowMessage("The address carries no design TWL can draw (" + record.message() +
                              "), so TWL starts at its main menu.",
                          true);
    return std::nullopt;
  }
  return *record;
}

// The palette of the page's address (1..3), or 1 (with a message on the page when the address
// names a palette TWL does not have).
int AddressPalette(int argc, char** argv, twl::WebFrontEnd& front_end) {
  const std::optional<std::string_view> named = OptionValue(argc, argv, "--palette");
  if (!named) return 1;
  for (int number = 1; number <= twl::kPaletteCount; ++number) {
    if (*named == std::to_string(number)) return number;
  }
  front_end.ShowMessage("The address names no palette TWL has (\"" + std::string(*named) +
                            "\", TWL has " + twl::PaletteNumbersInWords("and") +
                            "), so TWL shows the standard colours.",
                        true);
  return 1;
}

// A drawing nobody sees, on a machine and in a state of its own, on the page's front end kept
// quiet: a triangle of short chords, 262 passes of 12 chords, enough for the browser to compile
// the drawing loop for speed, and the first second of its view delay (which then would spin:
// that is left to a real design).
void WarmUpDrawing(twl::FrontEnd& quiet) {
  twl::SystemPrinterClock printer_clock;
  twl::Machine machine(quiet, printer_clock);
  twl::Program program(machine);
  if (!twl::SetUpDesigner(program)) return;
  program.LineLength1 = 10;
  program.LineLength2 = 50;
  program.Rotations = 20;
  program.RotationIndex = 12;
  program.ColorCount = 4;
  for (std::size_t c = 1; c <= 4; ++c) program.ColorList[c] = static_cast<std::int16_t>(8 + c);
  program.VDTD = 1;
  program.ARCF = true;
  const twl::Next view = twl::DrawTriangleDesign(program);
  if (view.run != nullptr) static_cast<void>(view.run(program));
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

  // The page's "share" asks for the code of the design drawn last (the one "S" would save); the
  // page's studio may make one of its designs the last (web_last_design.cpp).
  twl::Program* state = nullptr;
  front_end.SetDesignCode([&state]() -> std::string {
    if (state == nullptr) return "";
    return twl::EncodeDesignCode(state->DesignRecord).value_or("");
  });
  front_end.SetPaletteNumber([&state]() { return state == nullptr ? 1 : state->PaletteNumber; });
  front_end.SetRotationDelay([&state]() { return state == nullptr ? 50 : state->SCRD; });
  front_end.SetWarmUp(WarmUpDrawing);
  twl::StartOptions options;
  options.first_design = AddressDesign(argc, argv, front_end);
  options.first_palette = AddressPalette(argc, argv, front_end);
  options.started = [&state](twl::Program& program) {
    state = &program;
    twl_page_program(&program);
  };

  int status = 0;
  {
    twl::SystemPrinterClock printer_clock;
    twl::Machine machine(front_end, printer_clock);
    status =
        twl::RunToEnd(machine, "TWL", [&options](twl::Machine& m) { return StartUp(m, options); });
    state = nullptr;
    twl_page_program(nullptr);
    front_end.Finish(status);
  }
  return status;
}
