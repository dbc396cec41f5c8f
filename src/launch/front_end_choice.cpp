// Picking and starting the front end, and running a program to its end on it.
#include "launch/front_end_choice.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "launch/command_line.h"
#include "launch/printer_timeout.h"
#include "platform/front_end_kit/message_text.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/snapshot_name.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/run_to_end.h"
#include "platform/sdl/sdl_front_end.h"

namespace twl {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

Result<std::unique_ptr<FrontEnd>> MakeHeadless() {
  HeadlessOptions options;
  const std::string keys_path = Environment("TWL_KEYS");
  if (!keys_path.empty()) {
    const Result<std::string> text = ReadKeyScriptFile(keys_path);
    if (!text) return text.failure();
    Result<std::vector<ScriptStep>> script = ParseKeyScript(*text);
    if (!script) return Failed("key script " + PrintableText(keys_path) + ": " + script.message());
    options.script = std::move(*script);
  }
  options.snapshot_folder = Environment("TWL_SNAPSHOTS");
  options.snapshot_prefix = Environment("TWL_SNAPSHOT_PREFIX");
  // A prefix is part of a name, never a path: the snapshots stay in their folder.
  if (!IsSnapshotPrefix(options.snapshot_prefix)) {
    return Failed("bad TWL_SNAPSHOT_PREFIX \"" + PrintableText(options.snapshot_prefix) +
                  "\" (letters, digits, - _ . only, not first a .)");
  }
  options.child_keys_path = Environment("TWL_CHILD_KEYS");
  return std::unique_ptr<FrontEnd>(std::make_unique<HeadlessFrontEnd>(std::move(options)));
}

// Whether the display adapter TWL_ADAPTER names shows the graphics mode: EGA (unset) and VGA
// do, CGA and MDA do not. Written as the adapters are named, in capitals, as every variable's
// values are taken only as written. A failure that says why for any other value.
Result<bool> AdapterShowsGraphics() {
  const std::string adapter = Environment("TWL_ADAPTER");
  if (adapter.empty() || adapter == "EGA" || adapter == "VGA") return true;
  if (adapter == "CGA" || adapter == "MDA") return false;
  return Failed("unknown TWL_ADAPTER \"" + PrintableText(adapter) +
                "\" (use EGA, VGA, CGA or MDA)");
}

}  // namespace

Result<std::unique_ptr<FrontEnd>> ChooseFrontEnd(const std::string& name) {
  const std::string display = Environment("TWL_DISPLAY");
  if (display == "headless") return MakeHeadless();
  if (!display.empty() && display != "window") {
    return Failed("unknown TWL_DISPLAY \"" + PrintableText(display) +
                  "\" (use headless or window)");
  }
  return MakeSdlFrontEnd(name == "doclst" ? "DOCLST" : "TWL");
}

int RunOnMachine(const std::string& name, MachineProgram program) {
  // A printer pipe whose reader has gone, or a file past its size limit, is a failure the
  // program reports, never a signal that kills it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const auto refuse = [&name](const Failure& failure) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.message().c_str());
    return 1;
  };
  // A setting the program cannot take stops it before any window opens; the adapter is known
  // before a window opens.
  const Result<double> printer_timeout = ReadPrinterTimeout();
  if (!printer_timeout) return refuse(printer_timeout.failure());
  const Result<bool> graphics = AdapterShowsGraphics();
  if (!graphics) return refuse(graphics.failure());
  Result<std::unique_ptr<FrontEnd>> front_end = ChooseFrontEnd(name);
  if (!front_end) return refuse(front_end.failure());
  int status = 0;
  {
    SystemPrinterClock printer_clock;
    Machine machine(**front_end, printer_clock);
    machine.set_graphics_available(*graphics);
    machine.set_printer_answer_seconds(*printer_timeout);
    status = RunToEnd(machine, name, program);
    (*front_end)->Finish(status);
  }
  return status;
}

int RunProgram(const std::string& name, int argc, char** argv, MachineProgram program) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 0));
  if (const std::optional<int> status = HandleCommandLine(name, args, std::cout, std::cerr)) {
    return *status;
  }
  return RunOnMachine(name, program);
}

}  // namespace twl
